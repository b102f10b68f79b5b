// Draws the program's pictures and icons. The results are committed; run this only when a
// picture changes:
//
//   cmake --build build/dev --target crepomante-draw-assets
//   build/dev/assets/tool/crepomante-draw-assets assets/
//
// With --preview DIR it also writes each picture, decoded back from its JPEG, as a PNG
// enlarged three times, for looking at the result.

#include "pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageWriter>
#include <QStringList>

#include <cstdio>
#include <functional>

namespace {

using namespace crepomante::draw;

// The name is also the stem of the output file, and the size is checked against what the function
// returns.
struct Picture {
    const char* name;
    int width;
    int height;
    std::function<QImage()> draw;
};

// A negative quality keeps the writer's default. Failures are reported here, so callers only need
// to pass the result on.
bool write(const QImage& image, const QString& path, const char* format, int quality)
{
    QImageWriter writer(path, format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

// Reads the saved file rather than the image in memory, so the JPEG's losses show. Fast scaling
// repeats pixels instead of smoothing them, which keeps those losses visible.
bool writePreview(const QString& jpegPath, const QString& previewDir, const QString& name)
{
    const QImage decoded(jpegPath);
    const QImage large =
        decoded.scaled(decoded.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return write(large, previewDir + u'/' + name + QStringLiteral(".png"), "png", -1);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    QString previewDir;
    // The option and its folder may come before or after the assets folder; both are removed so
    // that a single argument remains.
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--preview"));
        at >= 0 && at + 1 < arguments.size()) {
        previewDir = arguments.at(at + 1);
        arguments.remove(at, 2);
    }
    if (arguments.size() != 1) {
        std::fprintf(stderr, "usage: crepomante-draw-assets [--preview DIR] ASSETS_DIR\n");
        return 2;
    }
    const QDir out(arguments.first());
    // mkpath also succeeds when the folder is already there, so repeated runs work.
    if (!QDir().mkpath(out.path()) || (!previewDir.isEmpty() && !QDir().mkpath(previewDir))) {
        std::fprintf(stderr, "cannot create the output folders\n");
        return 1;
    }

    const Picture pictures[] = {
        {"menu_picture", 186, 260, drawMenuPicture},
        {"strip_texture", 199, 192, drawStripTexture},
        {"settings_backdrop", 800, 250, drawSettingsBackdrop},
        {"sheet_backdrop", 400, 400, drawSheetBackdrop},
        {"moon_picture", 145, 150, drawMoonPicture},
    };
    bool ok = true;
    for (const Picture& picture : pictures) {
        const QImage image = picture.draw();
        // A picture of the wrong size is reported and not written, but the rest are still drawn
        // and the run ends with 1.
        if (image.size() != QSize(picture.width, picture.height)) {
            std::fprintf(stderr, "%s came out %dx%d\n", picture.name, image.width(),
                         image.height());
            ok = false;
            continue;
        }
        const QString name = QString::fromLatin1(picture.name);
        const QString path = out.filePath(name + QStringLiteral(".jpg"));
        // The call stands before "&& ok" so that it still runs after an earlier failure; the other
        // way round, one error would skip the later files.
        ok = write(image, path, "jpeg", 90) && ok;
        if (!previewDir.isEmpty())
            ok = writePreview(path, previewDir, name) && ok;
    }

    for (const int size : {16, 32, 48, 64, 128, 256}) {
        // Both %1 markers take the same number, giving 48x48 for size 48.
        const QString dir = out.filePath(QStringLiteral("icons/hicolor/%1x%1/apps").arg(size));
        if (!QDir().mkpath(dir))
            return 1;
        const QImage icon = drawIcon(size);
        ok = write(icon, dir + QStringLiteral("/crepomante.png"), "png", -1) && ok;
        // Small icons are enlarged more for viewing: 48 becomes 384, while 64 becomes 128.
        if (!previewDir.isEmpty())
            ok = write(icon.scaled(icon.size() * (size < 64 ? 8 : 2)),
                       previewDir + QStringLiteral("/icon_%1.png").arg(size), "png", -1) &&
                 ok;
    }
    return ok ? 0 : 1;
}
