#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace crepomante {

// A picture among the program's resources, as a pixmap ready to draw. The program's pictures are
// JPEG files, which are decoded here by libjpeg itself: Qt's own image readers would first look
// through every image-format plugin installed on the machine. Anything this does not decode
// goes to Qt's readers. A picture is decoded once, however many controls show it.
QPixmap loadPicture(const QString& resourcePath);

// The JPEG picture in `bytes` as an opaque 32-bit image, the same pixels Qt's own JPEG reader
// gives; a null image for anything it cannot decode.
QImage decodeJpeg(QByteArrayView bytes);

}  // namespace crepomante
