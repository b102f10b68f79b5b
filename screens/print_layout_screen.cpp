/*
 * Keeps the page's geometry in compile-time tables, in layout units of which 15 make a pixel, and
 * builds the screen's lines and widgets from their rows. The constructor runs the build steps and
 * then wires the buttons, which must exist by then because they are found by name. After that
 * copyFrom fills the value labels, while the visibility and caption methods walk the same tables
 * to reach their widgets again. The static rectangle methods read the tables alone and need no
 * window.
 */
#include "print_layout_screen.h"

#include "layout_units.h"

#include <QLabel>
#include <QPushButton>

#include <string_view>

namespace crepomante {
namespace {

constexpr WindowLayout kWindow{"Stampav", "Stampa", 2940, 1530, 5985, 5370};

// clang-format off
// Line13, the frame's right edge at 6000, lies beyond the 5985-unit client width: never drawn.
constexpr LineRow kLines[] = {
    // name, x1, y1, x2, y2
    {"Line15",     0,  240, 6000,  240},
    {"Line14",     0,  240,    0, 4680},
    {"Line13",  6000,  240, 6000, 4680},
    {"Line7",      0, 4680, 6000, 4680},
    {"Line4",    840,  600, 2880,  600},
    {"Line1",      0, 1080, 6000, 1080},
    {"Line3",   2880, 1080, 2880, 2280},
    {"Line12",  4080, 1080, 4080, 2280},
    {"Line8",   4080, 1320, 5880, 1320},
    {"Line9",   4080, 1560, 5880, 1560},
    {"Line10",  4080, 1800, 5880, 1800},
    {"Line11",  4080, 2040, 5880, 2040},
    {"Line2",      0, 2280, 6000, 2280},
    {"Line6",   3360, 2280, 3360, 4680},
    {"Line5",      0, 4200, 3360, 4200},
};
// clang-format on

consteval const LineRow& lineNamed(std::string_view name)
{
    // The scan runs only during compilation, and the reference it hands back points into kLines
    // itself, so it stays valid for the whole program.
    for (const LineRow& row : kLines)
        if (row.name == name)
            return row;
    // Reaching a throw while a constant is being worked out is a compile error, so a renamed or
    // misspelt line stops the build.
    throw "no such line";
}

// The "Nome" line, and the frame's top and bottom edges.
constexpr const LineRow& kNameLine = lineNamed("Line4");
constexpr const LineRow& kFrameTop = lineNamed("Line15");
constexpr const LineRow& kFrameBottom = lineNamed("Line7");

constexpr LabelRow caption(const char* name, int left, int top, int width, const char* text)
{
    return {name, left, top, width, 255, text, Border::None, kWhite};
}

// clang-format off
constexpr LabelRow kCaptions[] = {
    // name, left, top, width, text
    caption("Label1",    120,  360,  495, "Nome"),
    caption("Label2",    120,  720,  495, "Clan"),
    caption("Label3",   3720,  360,  975, "Generazione"),
    caption("Label4",   3720,  720, 1095, "Punti Sangue"),
    caption("Label5",    120, 1200, 1215, "For / Dex / Cos"),
    caption("Label6",    120, 1560, 1215, "Car / Pers / Asp"),
    caption("Label7",    120, 1920, 1215, "Per /  Int  /  Sag"),
    caption("Label46",  3000, 1200,  975, "PS Rimanenti"),
    caption("Label26",   120, 2400,  975, "Armi da F."),
    caption("Label31",   120, 2760,  975, "Comb C.a C."),
    caption("Label30",   120, 3120,  975, "Empatia"),
    caption("Label29",   120, 3480,  975, "Investigare"),
    caption("Label28",   120, 3840,  975, "Nascondersi"),
    caption("Label27",  1800, 2400,  975, "Occulto"),
    caption("Label34",  1800, 2760,  975, "Schivare"),
    caption("Label33",  1800, 3120,  975, "Sesto senso"),
    caption("Label32",  1800, 3480,  975, "Rissa"),
};
// clang-format on

constexpr LabelRow box(const char* name, int left, const char* text)
{
    // The boxes fit between Line5 at 4200 and the frame's bottom edge at 4680, ending at 4320 +
    // 255 = 4575. They start 360 apart, which leaves 105 units between neighbours.
    return {name, left, 4320, 255, 255, text, Border::Single, kWhite};
}

// clang-format off
constexpr LabelRow kBoxes[] = {
    // name, left, text
    box("Label21",   120, "0"),
    box("Label25",   480, "-1"),
    box("Label24",   840, "-1"),
    box("Label23",  1200, "-2"),
    box("Label22",  1560, "-2"),
    box("Label45",  1920, "-5"),
    box("Label44",  2280, " In"),
};

// Covered by "&Stampa" on screen: it shows only on the printed page, as a thin mark.
constexpr LabelRow kMark =
    // name, left, top, width, height, text, border, background
    {"Label20", 2760, 4920, 15, 135, "Label20", Border::None, kButtonFace};
// clang-format on

// A value label and the sheet field it shows.
consteval FieldRow value(const char* name, const char* field, int left, int top, int width,
                         Colour background)
{
    // The label starts with no text; copyFrom has it filled later through the pointer to member
    // that sheetField supplies.
    return {{name, left, top, width, 255, "", Border::None, background}, sheetField(field).text};
}

// clang-format off
constexpr FieldRow kValues[] = {
    // name, shows, left, top, width, background
    value("Label17",  "Clanlabel",   840,  720, 2055, kButtonFace),
    value("Label19",  "Genelabel",  4920,  360,  855, kButtonFace),
    value("Label18",  "Label27",    4920,  720,  855, kButtonFace),
    value("Label8",   "Label78",    1440, 1200,  375, kLight3D),
    value("Label9",   "Label79",    1920, 1200,  375, kLight3D),
    value("Label10",  "Label80",    2400, 1200,  375, kLight3D),
    value("Label11",  "Label88",    1440, 1560,  375, kLight3D),
    value("Label12",  "Label89",    1920, 1560,  375, kLight3D),
    value("Label13",  "Label90",    2400, 1560,  375, kLight3D),
    value("Label14",  "Label68",    1440, 1920,  375, kLight3D),
    value("Label15",  "Label69",    1920, 1920,  375, kLight3D),
    value("Label16",  "Label70",    2400, 1920,  375, kLight3D),
    value("Label35",  "Labelfuoco", 1200, 2400,  375, kButtonFace),
    value("Label40",  "Labelcac",   1200, 2760,  375, kButtonFace),
    value("Label39",  "Labelem",    1200, 3120,  375, kButtonFace),
    value("Label38",  "Labelinv",   1200, 3480,  375, kButtonFace),
    value("Label37",  "Labelnas",   1200, 3840,  375, kButtonFace),
    value("Label36",  "Labelocc",   2880, 2400,  375, kButtonFace),
    value("Label43",  "Labelsch",   2880, 2760,  375, kButtonFace),
    value("Label42",  "Labelss",    2880, 3120,  375, kButtonFace),
    value("Label41",  "Labelriss",  2880, 3480,  375, kButtonFace),
};
// clang-format on
static_assert(showsEveryFieldOnce(kValues));

// One column, in slot order.
constexpr SlotLabel kSlotName{"Labeldi", 1455, 255, Border::None, kButtonFace};
constexpr SlotLabel kSlotRating{"Labelgi", 495, 255, Border::None, kLight3D};
// clang-format off
constexpr SlotRow kSlots[] = {
    // name left, rating left, top
    {3480, 5160, 2400},
    {3480, 5160, 2760},
    {3480, 5160, 3120},
    {3480, 5160, 3480},
    {3480, 5160, 3840},
    {3480, 5160, 4200},
};
// clang-format on
static_assert(std::size(kSlots) == CharacterSheet::kDisciplineSlots);

// clang-format off
constexpr ButtonRow kButtons[] = {
    // name, left, top, width, height, caption
    {"Command1",   120, 4800,  855, 375, "&Annulla"},
    {"Command2",  1080, 4800,  855, 375, "&Menù"},
    {"Command3",  2160, 4800,  975, 375, "&Stampa"},
    {"Command4",  5160, 4800,  735, 375, "&Esci"},
};
// clang-format on

}  // namespace

PrintLayoutScreen::PrintLayoutScreen()
    : ScreenWindow(kWindow)
{
    setBackground(kWhite);
    buildLines();
    buildCaptions();
    // The mark is built before the buttons because Qt stacks later siblings above earlier ones:
    // Label20, at 2760 across and 4920 down, has to lie under "&Stampa", which spans 2160 to 3135
    // and 4800 to 5175.
    buildBoxes();
    buildValueLabels();
    buildButtons();
    connectActions();
}

// The sheet is copied, so later changes to the caller's sheet need another call to show here.
// Setting shown_ and the labels together keeps shown() in step with the page.
void PrintLayoutScreen::copyFrom(const CharacterSheet& sheet)
{
    shown_ = sheet;
    labels_.show(sheet);
}

void PrintLayoutScreen::setButtonsVisible(bool visible)
{
    for (const ButtonRow& row : kButtons)
        control(row.name)->setVisible(visible);
}

void PrintLayoutScreen::setMarkVisible(bool visible)
{
    control(kMark.name)->setVisible(visible);
}

// Each word is looked up from the table's Italian text and not from what the label shows now, so a
// second call with another language works after a first one. Boxes, value labels and buttons keep
// their texts.
void PrintLayoutScreen::showCaptionsAs(
    const std::function<std::string_view(std::string_view)>& wordFor)
{
    for (const LabelRow& row : kCaptions) {
        const std::string_view word = wordFor(row.text);
        // A string_view need not end in a null byte, so its length is passed along. The text is
        // copied into a QString here, so what wordFor returns has to last just until this
        // statement is done.
        control<QLabel>(row.name)->setText(
            QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size())));
    }
}

// With the tables as they stand the result starts at 840 across and 360 down, 2880 - 840 = 2040
// wide and 600 - 360 = 240 high.
QRect PrintLayoutScreen::nameLine()
{
    // The caption is taken by its place in the table, so this stops the build if another row is
    // moved to the front.
    static_assert(kCaptions[0].text == "Nome");
    const int top = kCaptions[0].top;
    return {kNameLine.x1, top, kNameLine.x2 - kNameLine.x1, kNameLine.y1 - top};
}

// Starts at 4680 + 15 = 4695 and is 5370 - 4695 = 675 high, which takes in the buttons, from 4800
// to 5175, and the mark, from 4920 to 5055.
QRect PrintLayoutScreen::bottomStrip()
{
    // A line takes the pixel below its own place.
    const int top = kFrameBottom.y1 + kUnitsPerPixel;
    return {0, top, kWindow.width, kWindow.height - top};
}

QRect PrintLayoutScreen::topStrip()
{
    return {0, 0, kWindow.width, kFrameTop.y1};
}

void PrintLayoutScreen::buildLines()
{
    addLines(kLines);
}

void PrintLayoutScreen::buildCaptions()
{
    addLabels(this, kCaptions);
}

void PrintLayoutScreen::buildBoxes()
{
    addLabels(this, kBoxes);
    addLabel(this, kMark);
}

void PrintLayoutScreen::buildValueLabels()
{
    labels_.addValues(this, kValues);
    labels_.addSlots(this, kSlots, kSlotName, kSlotRating);
}

void PrintLayoutScreen::buildButtons()
{
    addButtons(this, kButtons);
    // Tab follows the order of the table. The first button is given the focus while the window is
    // still hidden, and Qt hands it over once the window becomes active.
    setFocusOrder(kButtons);
    control("Command1")->setFocus();
}

void PrintLayoutScreen::connectActions()
{
    forwardClicks("Command1", &PrintLayoutScreen::cancelRequested);
    forwardClicks("Command2", &PrintLayoutScreen::menuRequested);
    forwardClicks("Command3", &PrintLayoutScreen::printRequested);
    forwardClicks("Command4", &PrintLayoutScreen::exitRequested);
}

}  // namespace crepomante
