#include "pictures.h"
#include "texture.h"

#include <cmath>

namespace crepomante::draw {

QImage drawSheetBackdrop()
{
    constexpr int kSize = 400;
    const Noise clouds(0x5EE7);
    const Noise warp(0xC10D);
    const Noise grain(0x6A1);
    // Value labels with pale backgrounds sit all over this, so it stays dark: from almost
    // black to a deep red, with only a few brighter wisps.
    const QColor deep(24, 2, 3);
    const QColor body(70, 6, 8);
    const QColor wisp(122, 20, 20);

    QImage image(kSize, kSize, QImage::Format_RGB32);
    for (int y = 0; y < kSize; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kSize; ++x) {
            const double u = x / 90.0;
            const double v = y / 90.0;
            // Warping the lookup by a second noise turns blobs into drifting cloud.
            const double wu = u + 1.6 * (warp.fbm(u * 0.7, v * 0.7, 4) - 0.5);
            const double wv = v + 1.6 * (warp.fbm(u * 0.7 + 5.2, v * 0.7 + 1.3, 4) - 0.5);
            const double c = clouds.fbm(wu, wv, 6, 0.55);
            const double t = smoothstep(0.28, 0.72, c);
            QColor colour = t < 0.7 ? mix(deep, body, t / 0.7) : mix(body, wisp, (t - 0.7) / 0.3);
            const double fine = 0.93 + 0.14 * grain.value(x * 0.9, y * 0.9);
            line[x] = qRgb(std::min(255, static_cast<int>(colour.red() * fine)),
                           static_cast<int>(colour.green() * fine),
                           static_cast<int>(colour.blue() * fine));
        }
    }
    return image;
}

}  // namespace crepomante::draw
