#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace crepomante {

// A picture among the program's resources, as a pixmap ready to draw. The program's pictures are
// JPEG files, which are decoded here by libjpeg itself: Qt's own image readers would first look
// through every image-format plugin installed on the machine. Anything this does not decode
// goes to Qt's readers. A picture is decoded once, however many controls show it.
QPixmap loadPicture(const QString& resourcePath);

// The pictures the first screen shows can be decoded while the program starts, on a thread that
// has the time then. promisePictures names them, on the main thread, before that thread starts;
// decodePromisedPictures, called once on that thread, decodes them; loadPicture, on the main
// thread, takes each one the first time it is asked for, waiting while it is still being decoded.
// A promise that no thread keeps would leave loadPicture waiting for ever.
void promisePictures(const QStringList& resourcePaths);
void decodePromisedPictures();

// The JPEG picture in `bytes` as an opaque 32-bit image, or an 8-bit grey one where the picture
// is grey: the same pixels Qt's own JPEG reader gives. A null image for anything it cannot
// decode.
QImage decodeJpeg(QByteArrayView bytes);

}  // namespace crepomante
