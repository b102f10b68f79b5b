// The program's pictures come out of its own JPEG decoding pixel for pixel as Qt's JPEG reader
// gives them, and what that decoding cannot read still loads through Qt.

#include "screens/pictures.h"

#include <QFile>
#include <QImageReader>
#include <QTest>

using namespace crepomante;

namespace {

// Compares decodeJpeg with Qt's own reader on the bundled JPEGs, gives it bytes it must refuse,
// and checks that loadPicture still handles a PNG. decodeJpeg takes bytes while the other two take
// a path, hence this helper. A file that cannot be opened yields an empty array.
QByteArray resourceBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void decodesAsQtDoes_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("menu picture, colour") << QStringLiteral(":/pictures/menu_picture.jpg");
        QTest::newRow("strip texture, grey") << QStringLiteral(":/pictures/strip_texture.jpg");
        QTest::newRow("settings backdrop") << QStringLiteral(":/pictures/settings_backdrop.jpg");
        QTest::newRow("sheet backdrop") << QStringLiteral(":/pictures/sheet_backdrop.jpg");
        QTest::newRow("moon picture") << QStringLiteral(":/pictures/moon_picture.jpg");
    }

    void decodesAsQtDoes()
    {
        QFETCH(QString, path);
        QImageReader reader(path, "jpeg");
        // Both sides need one format, because QImage treats images of different formats as
        // unequal. A failed read stays null through the conversion and is caught next.
        const QImage byQt = reader.read().convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!byQt.isNull(), qPrintable(reader.errorString()));

        const QImage ours = decodeJpeg(resourceBytes(path));
        // Format and size come first because their failures print both values, while the pixel
        // comparison only reports false.
        QCOMPARE(ours.format(), QImage::Format_RGB32);
        QCOMPARE(ours.size(), byQt.size());
        QVERIFY(ours == byQt);
        QVERIFY(loadPicture(path).toImage().convertToFormat(QImage::Format_RGB32) == byQt);
    }

    void refusesWhatIsNoJpeg_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray whole = resourceBytes(QStringLiteral(":/pictures/menu_picture.jpg"));
        QTest::newRow("nothing") << QByteArray();
        QTest::newRow("text") << QByteArray("not a picture");
        // Starts as a real JPEG, so looking at the opening bytes is not enough to refuse it.
        QTest::newRow("its first 200 bytes only") << whole.left(200);
        QTest::newRow("a PNG") << resourceBytes(QStringLiteral(":/icons/crepomante.png"));
    }

    void refusesWhatIsNoJpeg()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(decodeJpeg(bytes).isNull());
    }

    void loadsOtherPicturesThroughQt()
    {
        const QString icon = QStringLiteral(":/icons/crepomante.png");
        QCOMPARE(loadPicture(icon).toImage(), QPixmap(icon).toImage());
        // Two empty pixmaps would also compare equal, so the size proves that something was
        // loaded.
        QCOMPARE(loadPicture(icon).size(), QSize(64, 64));
    }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
