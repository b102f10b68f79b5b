#pragma once

#include <QPoint>
#include <QRect>

namespace crepomante {

// The layouts are given in units of 1/1440 inch: 15 units make one pixel at 96 dots per inch.
// Qt's logical pixels are those pixels; Qt itself scales them on high-density screens.
inline constexpr int kUnitsPerPixel = 15;

constexpr int toPixels(int units)
{
    return (units + kUnitsPerPixel / 2) / kUnitsPerPixel;
}

constexpr QRect unitRect(int left, int top, int width, int height)
{
    return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
}

constexpr QPoint unitPoint(int x, int y)
{
    return {toPixels(x), toPixels(y)};
}

}  // namespace crepomante
