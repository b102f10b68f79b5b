#pragma once

namespace crepomante {

// The program's own look, set once before any screen is built: the Fusion style, so the system
// colours the layouts name come from one known palette, and a default font chosen by the program
// rather than by the desktop, so every text fits its fixed box wherever the program runs.
void applyProgramLook();

}  // namespace crepomante
