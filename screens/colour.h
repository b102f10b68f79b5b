#pragma once

#include <QColor>
#include <QPalette>

namespace crepomante {

// A colour as the layouts give it: a fixed RGB triple, or one of the system's colours, which
// follows the palette.
struct Colour {
    bool isSystem = true;
    QPalette::ColorRole role = QPalette::Button;
    QRgb rgb = 0;

    QColor resolve(const QPalette& palette) const
    {
        return isSystem ? palette.color(role) : QColor(rgb);
    }
};

constexpr Colour systemColour(QPalette::ColorRole role)
{
    return {true, role, 0};
}

constexpr Colour rgbColour(int red, int green, int blue)
{
    return {false, QPalette::NoRole, qRgb(red, green, blue)};
}

// The system colours the layouts name.
inline constexpr Colour kButtonFace = systemColour(QPalette::Button);
inline constexpr Colour kInfoBackground = systemColour(QPalette::ToolTipBase);
inline constexpr Colour kLight3D = systemColour(QPalette::Light);
inline constexpr Colour kWindowText = systemColour(QPalette::WindowText);
inline constexpr Colour kWhite = rgbColour(255, 255, 255);
inline constexpr Colour kBlack = rgbColour(0, 0, 0);

}  // namespace crepomante
