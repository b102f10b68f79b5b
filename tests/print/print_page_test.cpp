// The drawing of the printed page as any client gets it: into a plain image, without a printer.

#include "screens/print_layout_screen.h"
#include "screens/print_page.h"
#include "screens/program_look.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using namespace crepomante;

namespace {

QImage drawn(PrintLayoutScreen& layout)
{
    QImage image(layout.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    drawPrintPage(painter, layout);
    return image;
}

// The share of pixels in which two images of one size differ.
double differingShare(const QImage& a, const QImage& b)
{
    qsizetype differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return static_cast<double>(differing) / (static_cast<double>(a.width()) * a.height());
}

}  // namespace

class PrintPageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyProgramLook(); }

    // A client that never shows the layout, such as a document of several pages, gets the same
    // page as the print of the layout on screen, and that page is the window's own image.
    void aLayoutNeverShownDrawsAsTheShownOne()
    {
        PrintLayoutScreen layout;
        layout.setButtonsVisible(false);
        const QImage unseen = drawn(layout);

        layout.show();
        QVERIFY(QTest::qWaitForWindowExposed(&layout));
        QCOMPARE(drawn(layout), unseen);
        const QImage window = layout.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(window.size(), unseen.size());
        const double share = differingShare(window, unseen);
        QVERIFY2(share < 0.0003, qPrintable(QStringLiteral("%1 of the pixels differ").arg(share)));
    }
};

QTEST_MAIN(PrintPageTest)
#include "print_page_test.moc"
