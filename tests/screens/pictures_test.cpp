// The program's pictures come out of its own JPEG decoding pixel for pixel as Qt's JPEG reader
// gives them, grey ones kept grey, also when they are decoded ahead on another thread; and what
// that decoding cannot read still loads through Qt.

#include "screens/pictures.h"

#include <QFile>
#include <QImageReader>
#include <QPixmapCache>
#include <QTest>

#include <thread>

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
        QTest::addColumn<QImage::Format>("format");
        const QImage::Format colour = QImage::Format_RGB32;
        QTest::newRow("menu picture, colour")
            << QStringLiteral(":/pictures/menu_picture.jpg") << colour;
        QTest::newRow("strip texture, grey")
            << QStringLiteral(":/pictures/strip_texture.jpg") << QImage::Format_Grayscale8;
        QTest::newRow("settings backdrop")
            << QStringLiteral(":/pictures/settings_backdrop.jpg") << colour;
        QTest::newRow("sheet backdrop")
            << QStringLiteral(":/pictures/sheet_backdrop.jpg") << colour;
        QTest::newRow("moon picture") << QStringLiteral(":/pictures/moon_picture.jpg") << colour;
    }

    void decodesAsQtDoes()
    {
        QFETCH(QString, path);
        QFETCH(QImage::Format, format);
        QImageReader reader(path, "jpeg");
        const QImage byQt = reader.read().convertToFormat(QImage::Format_RGB32);
        QVERIFY2(!byQt.isNull(), qPrintable(reader.errorString()));

        const QImage ours = decodeJpeg(resourceBytes(path));
        QCOMPARE(ours.format(), format);
        QCOMPARE(ours.size(), byQt.size());
        QVERIFY(ours.convertToFormat(QImage::Format_RGB32) == byQt);
        const QImage loaded = loadPicture(path).toImage();
        QCOMPARE(loaded.format(), format);
        QVERIFY(loaded.convertToFormat(QImage::Format_RGB32) == byQt);
    }

    // The start decodes the main menu's pictures on a thread of its own; the menu, taking them
    // maybe before that thread is done, gets what it would have decoded itself.
    void takesPicturesDecodedAhead()
    {
        const QStringList paths = {QStringLiteral(":/pictures/menu_picture.jpg"),
                                   QStringLiteral(":/pictures/strip_texture.jpg")};
        QPixmapCache::clear();
        promisePictures(paths);
        std::thread decoding(decodePromisedPictures);
        for (const QString& path : paths) {
            const QImage ahead = loadPicture(path).toImage();
            QVERIFY(!ahead.isNull());
            QCOMPARE(ahead, decodeJpeg(resourceBytes(path)));
        }
        decoding.join();
        QPixmapCache::clear();
        QCOMPARE(loadPicture(paths.front()).toImage(), decodeJpeg(resourceBytes(paths.front())));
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
