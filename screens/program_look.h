#pragma once

namespace crepomante {

// The program's own look, set once before any screen is built: the Fusion style, so the system
// colours the layouts name come from one known palette, and a default font chosen by the program
// rather than by the desktop, so every text fits its fixed box wherever the program runs.
void applyProgramLook();

// The layouts name their fonts' sizes for a bitmap dialog font that runs narrower than the
// program's font; every size is scaled by the same factor so a text takes the room it was given.
inline constexpr double kDialogFontPointSize = 8;
inline constexpr double kFontScale = 15.0 / 16.0;

constexpr double scaledPointSize(double layoutPointSize)
{
    return layoutPointSize * kFontScale;
}

}  // namespace crepomante
