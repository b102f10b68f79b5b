#include "pictures.h"

#include <QLibrary>
#include <QPixmapCache>
#include <QResource>
#include <QSysInfo>
#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE declared first
#include <future>
#include <jpeglib.h>
#include <utility>
#include <vector>

namespace crepomante {
namespace {

// libjpeg is opened for the moment a picture is decoded and closed after it: kept open, it would
// take about half a megabyte of the program's memory for as long as the program runs.
class JpegLibrary {
public:
    // The library that goes with the header: libjpeg.so.62 for the 6b interface, .so.8 for 8.
    static constexpr int kVersion = JPEG_LIB_VERSION == 62 ? 62 : JPEG_LIB_VERSION / 10;

    JpegLibrary()
        : file_(QStringLiteral("jpeg"), kVersion)
    {
        if (!file_.load())
            return;
        resolve("jpeg_std_error", stdError);
        resolve("jpeg_CreateDecompress", createDecompress);
        resolve("jpeg_mem_src", memorySource);
        resolve("jpeg_read_header", readHeader);
        resolve("jpeg_start_decompress", startDecompress);
        resolve("jpeg_read_scanlines", readScanlines);
        resolve("jpeg_finish_decompress", finishDecompress);
        resolve("jpeg_destroy_decompress", destroyDecompress);
    }
    ~JpegLibrary() { file_.unload(); }
    JpegLibrary(const JpegLibrary&) = delete;
    JpegLibrary& operator=(const JpegLibrary&) = delete;

    bool loaded() const
    {
        return stdError && createDecompress && memorySource && readHeader && startDecompress &&
               readScanlines && finishDecompress && destroyDecompress;
    }

    decltype(&::jpeg_std_error) stdError = nullptr;
    decltype(&::jpeg_CreateDecompress) createDecompress = nullptr;
    decltype(&::jpeg_mem_src) memorySource = nullptr;
    decltype(&::jpeg_read_header) readHeader = nullptr;
    decltype(&::jpeg_start_decompress) startDecompress = nullptr;
    decltype(&::jpeg_read_scanlines) readScanlines = nullptr;
    decltype(&::jpeg_finish_decompress) finishDecompress = nullptr;
    decltype(&::jpeg_destroy_decompress) destroyDecompress = nullptr;

private:
    template <typename Function>
    void resolve(const char* name, Function& function)
    {
        function = reinterpret_cast<Function>(file_.resolve(name));
    }

    QLibrary file_;
};

// libjpeg ends the process on a fault unless its error handler leaves by a long jump.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf escape;
};

[[noreturn]] void leaveDecoding(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->escape, 1);
}

void keepQuiet(j_common_ptr)
{}

// Decodes into `image`, which belongs to the caller, so that no object with a destructor is
// skipped by the long jump.
bool decodeInto(const JpegLibrary& jpeg, QByteArrayView bytes, QImage& image)
{
    jpeg_decompress_struct info{};
    JpegErrors errors{};
    info.err = jpeg.stdError(&errors.manager);
    errors.manager.error_exit = leaveDecoding;
    errors.manager.output_message = keepQuiet;
    if (setjmp(errors.escape)) {
        jpeg.destroyDecompress(&info);
        return false;
    }
    jpeg.createDecompress(&info, JPEG_LIB_VERSION, sizeof(info));
    jpeg.memorySource(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
                      static_cast<unsigned long>(bytes.size()));
    jpeg.readHeader(&info, TRUE);
    // A grey picture stays grey, a quarter of the memory; QImage::Format_RGB32 holds 0xffRRGGBB
    // words.
    const bool grey = info.jpeg_color_space == JCS_GRAYSCALE;
    info.out_color_space = grey                                            ? JCS_GRAYSCALE
                           : QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRA
                                                                           : JCS_EXT_ARGB;
    jpeg.startDecompress(&info);
    image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                   grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    if (image.isNull()) {
        jpeg.destroyDecompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
        jpeg.readScanlines(&info, &row, 1);
    }
    jpeg.finishDecompress(&info);
    jpeg.destroyDecompress(&info);
    return true;
}

// The pictures promised, their bytes read on the main thread (resources are read in place, so
// that costs nothing) and their images written by the decoding thread before `decoded` is set.
struct PromisedPictures {
    struct Picture {
        QString path;
        QByteArray bytes;
        QImage image;
        bool taken = false;
    };
    std::vector<Picture> pictures;
    std::promise<void> decoding;
    std::future<void> decoded;
};

PromisedPictures& promised()
{
    static PromisedPictures pictures;
    return pictures;
}

}  // namespace

void promisePictures(const QStringList& resourcePaths)
{
    PromisedPictures& promise = promised();
    for (const QString& path : resourcePaths) {
        const QResource resource(path);
        promise.pictures.push_back(
            {path, resource.isValid() ? resource.uncompressedData() : QByteArray(), {}, false});
    }
    promise.decoded = promise.decoding.get_future();
}

void decodePromisedPictures()
{
    PromisedPictures& promise = promised();
    for (PromisedPictures::Picture& picture : promise.pictures)
        picture.image = decodeJpeg(picture.bytes);
    promise.decoding.set_value();
}

QImage decodeJpeg(QByteArrayView bytes)
{
    const JpegLibrary jpeg;
    QImage image;
    if (!jpeg.loaded() || !decodeInto(jpeg, bytes, image))
        return {};
    return image;
}

QPixmap loadPicture(const QString& resourcePath)
{
    QPixmap picture;
    if (QPixmapCache::find(resourcePath, &picture))
        return picture;
    PromisedPictures& promise = promised();
    for (PromisedPictures::Picture& ahead : promise.pictures) {
        if (ahead.path != resourcePath || ahead.taken)
            continue;
        promise.decoded.wait();
        ahead.taken = true;
        QImage image = std::exchange(ahead.image, {});
        if (image.isNull())
            break;
        picture = QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
        QPixmapCache::insert(resourcePath, picture);
        return picture;
    }
    const QResource resource(resourcePath);
    QImage image = resource.isValid() ? decodeJpeg(resource.uncompressedData()) : QImage();
    picture = image.isNull() ? QPixmap(resourcePath)
                             : QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
    QPixmapCache::insert(resourcePath, picture);
    return picture;
}

}  // namespace crepomante
