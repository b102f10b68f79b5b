#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <memory>

namespace crepomante {

// A picture among the program's resources, as a pixmap ready to draw. The program's pictures are
// JPEG files, which are decoded here by libjpeg itself: Qt's own image readers would first look
// through every image-format plugin installed on the machine. Anything this does not decode
// goes to Qt's readers. A picture is decoded once, however many controls show it.
QPixmap loadPicture(const QString& resourcePath);

// The JPEG picture in `bytes` as an opaque 32-bit image, the same pixels Qt's own JPEG reader
// gives; a null image for anything it cannot decode.
QImage decodeJpeg(QByteArrayView bytes);

// Keeps libjpeg open while it lives, so that the pictures a screen decodes one after another
// as it is built open the library once between them, not once each: each opening maps and
// relocates the library, and each closing unmaps it again.
class PictureDecoding {
public:
    PictureDecoding();
    ~PictureDecoding();
    PictureDecoding(const PictureDecoding&) = delete;
    PictureDecoding& operator=(const PictureDecoding&) = delete;

private:
    std::shared_ptr<const void> library_;
};

}  // namespace crepomante
