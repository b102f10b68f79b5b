// The yardstick for the program's start: a bare Qt Widgets program whose window shows one label
// in the program's font family, and ends as soon as that window has been drawn. The label makes
// it do what every real window does before its first picture: find the font through fontconfig,
// load it with FreeType and shape the text with HarfBuzz.

#include "report_first_frame.h"

#include <QFont>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(376, 315);
    QLabel label(QStringLiteral("Crepomante"), &window);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(7.5);
    label.setFont(font);
    label.move(16, 16);
    reportFirstFrame(window);
    window.show();
    return QApplication::exec();
}
