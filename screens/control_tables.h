#pragma once

#include "colour.h"

#include <span>
#include <string_view>

class QLabel;
class QPushButton;
class QWidget;

namespace crepomante {

enum class Border { None, Single };

// One label of a layout table. Texts are UTF-8; positions and sizes are in layout units.
struct LabelRow {
    const char* name;
    int left, top, width, height;
    std::string_view text;
    Border border = Border::None;
    Colour background = kButtonFace;
    Colour foreground = kWindowText;
    double pointSize = 0;  // 0: the program's default font
};

struct ButtonRow {
    const char* name;
    int left, top, width, height;
    const char* caption;  // "&" marks the access key
};

// A line or an outline drawn on a window's surface, beneath its controls.
struct LineRow {
    const char* name;
    int x1, y1, x2, y2;
    Colour colour = kWindowText;
};

struct RectRow {
    const char* name;
    int left, top, width, height;
    Colour outline = kWindowText;
    bool filled = false;
    Colour fill = kBlack;
};

// A picture control: the picture at its natural size from the box's top-left corner, clipped to
// the box. The resource is the path of a picture built into the program.
struct PictureRow {
    const char* name;
    int left, top, width, height;
    const char* resource;
};

// Builds a label that shows its text as plain text, wrapped at word boundaries inside its box.
QLabel* addLabel(QWidget* parent, const LabelRow& row);
void addLabels(QWidget* parent, std::span<const LabelRow> rows);

QPushButton* addButton(QWidget* parent, const ButtonRow& row);
void addButtons(QWidget* parent, std::span<const ButtonRow> rows);

QLabel* addPicture(QWidget* parent, const PictureRow& row);
void addPictures(QWidget* parent, std::span<const PictureRow> rows);

}  // namespace crepomante
