/*
 * Builds the character sheet window from constant tables and refills its value labels after a
 * roll. The constructor lays out the fixed parts, the labels and the buttons; roll() then has
 * generateSheet fill the sheet and state owned here and passes the sheet to labels_. Sheet fields
 * are looked up by name during compilation, for captions and values alike. Button clicks leave as
 * signals, so the code that connects to them decides what printing or returning does.
 */
#include "sheet_screen.h"

#include "generator/generate_sheet.h"
#include "layout_units.h"

#include <QLabel>
#include <QPushButton>

namespace crepomante {
namespace {

constexpr WindowLayout kWindow{"Tabvamp", "Vedazid", 2955, 1275, 5985, 5985};

// Height, border and colour are the same for each caption, so a table row gives just the name,
// place, width and text.
constexpr LabelRow caption(const char* name, int left, int top, int width, std::string_view text)
{
    return {name, left, top, width, 255, text, Border::Single, kButtonFace};
}

// The caption of the named sheet field.
consteval std::string_view captionOf(std::string_view field)
{
    // Being consteval, the lookup is finished during compilation, and kCaptions holds plain text
    // with no search left for run time.
    return sheetField(field).caption;
}

// clang-format off
constexpr LabelRow kCaptions[] = {
    // name, left, top, width, text
    caption("Label1",   120,  120,  615, captionOf("Clanlabel")),
    caption("Label2",   120,  480,  975, captionOf("Genelabel")),
    caption("Label26", 4560,  120, 1215, captionOf("Label27")),
    caption("Label3",   120,  960, 1215, captionOf("Label78")),
    caption("Label4",   120, 1320, 1215, captionOf("Label88")),
    caption("Label5",   120, 1680, 1215, captionOf("Label68")),
    caption("Label6",  4080,  960,  855, kDisciplinesCaption),
    caption("Label8",   120, 2160, 1215, captionOf("Labelfuoco")),
    caption("Label9",   120, 2520, 1215, captionOf("Labelcac")),
    caption("Label11",  120, 2880, 1215, captionOf("Labelem")),
    caption("Label10",  120, 3240, 1215, captionOf("Labelinv")),
    caption("Label12",  120, 3600, 1215, captionOf("Labelnas")),
    caption("Label13",  120, 3960, 1215, captionOf("Labelocc")),
    caption("Label14",  120, 4320, 1215, captionOf("Labelsch")),
    caption("Labels",   120, 4680, 1215, captionOf("Labelss")),
    caption("Labelri",  120, 5040, 1215, captionOf("Labelriss")),
};
// clang-format on

// A value label, named after the sheet field it shows.
consteval FieldRow value(const char* name, int left, int top, int width)
{
    // One name does two jobs: it names the label and picks the sheet field to show. The text
    // starts empty and is filled by showSheet().
    return {{name, left, top, width, 255, "", Border::Single, kInfoBackground},
            sheetField(name).text};
}

// clang-format off
constexpr FieldRow kValues[] = {
    // name, left, top, width
    value("Clanlabel",  1680,  120, 2175),
    value("Genelabel",  1680,  480, 2175),
    value("Label27",    4680,  480,  975),
    value("Label78",    1440,  960,  375),
    value("Label79",    2040,  960,  375),
    value("Label80",    2640,  960,  375),
    value("Label88",    1440, 1320,  375),
    value("Label89",    2040, 1320,  375),
    value("Label90",    2640, 1320,  375),
    value("Label68",    1440, 1680,  375),
    value("Label69",    2040, 1680,  375),
    value("Label70",    2640, 1680,  375),
    value("Labelfuoco", 1680, 2160, 1215),
    value("Labelcac",   1680, 2520, 1215),
    value("Labelem",    1680, 2880, 1215),
    value("Labelinv",   1680, 3240, 1215),
    value("Labelnas",   1680, 3600, 1215),
    value("Labelocc",   1680, 3960, 1215),
    value("Labelsch",   1680, 4320, 1215),
    value("Labelss",    1680, 4680, 1215),
    value("Labelriss",  1680, 5040, 1215),
};
// clang-format on
static_assert(showsEveryFieldOnce(kValues));

// The name of a discipline, then its rating.
constexpr SlotLabel kSlotName{"Labeld1", 975, 255, Border::Single, kInfoBackground};
// A rating has no border and takes the captions' colour, so it reads as a note beside the bordered
// name. Positions come from kSlots.
constexpr SlotLabel kSlotRating{"Labelg1", 255, 255, Border::None, kButtonFace};

// clang-format off
// Even slots in the left column, odd slots in the right one.
constexpr SlotRow kSlots[] = {
    // name left, rating left, top
    {3240, 4200, 1320},
    {4680, 5640, 1320},
    {3240, 4200, 1800},
    {4680, 5640, 1800},
    {3240, 4200, 2280},
    {4680, 5640, 2280},
};
// clang-format on
static_assert(std::size(kSlots) == CharacterSheet::kDisciplineSlots);

// clang-format off
constexpr LineRow kLines[] = {
    // name, x1, y1, x2, y2, colour
    {"Line1",     0,  840, 6000,  840, kWhite},
    {"Line6",  4320,    0, 4320,  840, kWhite},
    {"Line3",  3120,  840, 3120, 5400, kWhite},
    {"Line2",     0, 2040, 3120, 2040, kWhite},
    {"Line4",  3120, 2760, 6000, 2760, kWhite},
    {"Line5",     0, 5400, 6000, 5400, kWhite},
};

// The picture ends at x = 3480 + 2175 = 5655 and y = 3000 + 2250 = 5250, inside the cell that
// Line3, Line4 and Line5 draw from x 3120, y 2760 down to y 5400.
constexpr PictureRow kPictures[] = {
    // name, left, top, width, height, picture
    {"Image1", 3480, 3000, 2175, 2250, ":/pictures/moon_picture.jpg"},
};

// In focus order.
constexpr ButtonRow kButtons[] = {
    // name, left, top, width, height, caption
    {"Trigenera",  120, 5520, 1455, 375, "Ri&genera"},
    {"Command1",  5160, 5520,  735, 375, "&Esci"},
    {"Command2",  2640, 5520,  975, 375, "&Menù"},
    {"Command3",  1680, 5520,  855, 375, "&Stampa"},
    {"Command4",  3720, 5520,  975, 375, "&Ritorna"},
};
// clang-format on

const QString kBackdrop = QStringLiteral(":/pictures/sheet_backdrop.jpg");

}  // namespace

SheetScreen::SheetScreen()
    : ScreenWindow(kWindow)
{
    setPicture(kBackdrop);
    addLines(kLines);
    buildCaptions();
    buildValueLabels();
    buildDisciplineSlots();
    buildPicture();
    buildButtons();
    // Comes after buildButtons(), because the clicks are forwarded from buttons found by name.
    connectActions();
}

void SheetScreen::roll(const GenerationInputs& inputs, RandomSource& random, Clock& clock)
{
    // state_ is not reset here: what one roll leaves in it is there for the next. The sheet is
    // complete before showSheet() runs; the other way round the window would show the previous
    // character.
    generateSheet(inputs, sheet_, state_, random, clock);
    showSheet();
}

bool SheetScreen::rolledWith(std::string_view clanText, std::string_view generationText) const
{
    // Both texts must match exactly, with no trimming or number parsing: a sheet rolled with "9"
    // does not match "09".
    return sheet_.Clanlabel == clanText && sheet_.Genelabel == generationText;
}

void SheetScreen::showSheet()
{
    labels_.show(sheet_);
}

void SheetScreen::buildCaptions()
{
    addLabels(this, kCaptions);
}

void SheetScreen::buildValueLabels()
{
    // Values go through labels_, unlike the captions, because showSheet() has to reach them again
    // after each roll.
    labels_.addValues(this, kValues);
}

void SheetScreen::buildDisciplineSlots()
{
    labels_.addSlots(this, kSlots, kSlotName, kSlotRating);
}

void SheetScreen::buildPicture()
{
    addPictures(this, kPictures);
}

void SheetScreen::buildButtons()
{
    addButtons(this, kButtons);
    // Table order decides, not position: focus moves from Trigenera at the far left to Command1 at
    // the far right, then back to Command2.
    setFocusOrder(kButtons);
    control("Trigenera")->setFocus();
}

void SheetScreen::connectActions()
{
    // The control names do not follow their purpose (Command1 exits, Command2 opens the menu), so
    // check each pair against the captions in kButtons.
    forwardClicks("Trigenera", &SheetScreen::regenerateRequested);
    forwardClicks("Command3", &SheetScreen::printRequested);
    forwardClicks("Command2", &SheetScreen::menuRequested);
    forwardClicks("Command4", &SheetScreen::returnRequested);
    forwardClicks("Command1", &SheetScreen::exitRequested);
}

}  // namespace crepomante
