#pragma once

#include <QImage>

namespace crepomante::draw {

// Each function draws one picture at its final pixel size, from fixed seeds: the same
// picture on every run and every machine.

// 186 x 260: a horned, helmeted figure in a dark cloak holding a staff, on black.
QImage drawMenuPicture();
// 199 x 192, grey-scale: a dark embossed ornament of leaves and curling tendrils.
QImage drawStripTexture();
// 800 x 250: dark red fading to black, with a vine of grey roses up the left edge.
QImage drawSettingsBackdrop();
// 400 x 400: a dark red, cloudy texture.
QImage drawSheetBackdrop();
// 145 x 150: a figure in silhouette before a full moon at night.
QImage drawMoonPicture();
// The application icon at size x size, transparent around a round emblem.
QImage drawIcon(int size);

}  // namespace crepomante::draw
