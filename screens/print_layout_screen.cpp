#include "print_layout_screen.h"

#include <QLabel>
#include <QPushButton>

namespace crepomante {
namespace {

constexpr WindowLayout kWindow{"Stampav", "Stampa", 2940, 1530, 5985, 5370};

// Line13, the frame's right edge at 6000, lies beyond the 5985-unit client width: never drawn.
constexpr LineRow kLines[] = {
    {"Line15", 0, 240, 6000, 240},      {"Line14", 0, 240, 0, 4680},
    {"Line13", 6000, 240, 6000, 4680},  {"Line7", 0, 4680, 6000, 4680},
    {"Line4", 840, 600, 2880, 600},     {"Line1", 0, 1080, 6000, 1080},
    {"Line3", 2880, 1080, 2880, 2280},  {"Line12", 4080, 1080, 4080, 2280},
    {"Line8", 4080, 1320, 5880, 1320},  {"Line9", 4080, 1560, 5880, 1560},
    {"Line10", 4080, 1800, 5880, 1800}, {"Line11", 4080, 2040, 5880, 2040},
    {"Line2", 0, 2280, 6000, 2280},     {"Line6", 3360, 2280, 3360, 4680},
    {"Line5", 0, 4200, 3360, 4200},
};

constexpr LabelRow caption(const char* name, int left, int top, int width, const char* text)
{
    return {name, left, top, width, 255, text, Border::None, kWhite};
}

constexpr LabelRow kCaptions[] = {
    caption("Label1", 120, 360, 495, "Nome"),
    caption("Label2", 120, 720, 495, "Clan"),
    caption("Label3", 3720, 360, 975, "Generazione"),
    caption("Label4", 3720, 720, 1095, "Punti Sangue"),
    caption("Label5", 120, 1200, 1215, "For / Dex / Cos"),
    caption("Label6", 120, 1560, 1215, "Car / Pers / Asp"),
    caption("Label7", 120, 1920, 1215, "Per /  Int  /  Sag"),
    caption("Label46", 3000, 1200, 975, "PS Rimanenti"),
    caption("Label26", 120, 2400, 975, "Armi da F."),
    caption("Label31", 120, 2760, 975, "Comb C.a C."),
    caption("Label30", 120, 3120, 975, "Empatia"),
    caption("Label29", 120, 3480, 975, "Investigare"),
    caption("Label28", 120, 3840, 975, "Nascondersi"),
    caption("Label27", 1800, 2400, 975, "Occulto"),
    caption("Label34", 1800, 2760, 975, "Schivare"),
    caption("Label33", 1800, 3120, 975, "Sesto senso"),
    caption("Label32", 1800, 3480, 975, "Rissa"),
};

constexpr LabelRow box(const char* name, int left, const char* text)
{
    return {name, left, 4320, 255, 255, text, Border::Single, kWhite};
}

constexpr LabelRow kBoxes[] = {
    box("Label21", 120, "0"),    box("Label25", 480, "-1"),  box("Label24", 840, "-1"),
    box("Label23", 1200, "-2"),  box("Label22", 1560, "-2"), box("Label45", 1920, "-5"),
    box("Label44", 2280, " In"),
};

// Covered by "&Stampa" on screen: it shows only on the printed page, as a thin mark.
constexpr LabelRow kMark{"Label20", 2760, 4920, 15, 135, "Label20", Border::None, kButtonFace};

constexpr LabelRow value(const char* name, int left, int top, int width, Colour background)
{
    return {name, left, top, width, 255, "", Border::None, background};
}

// In the order of the sheet's fields, each showing the sheet field at the same place.
constexpr LabelRow kValues[] = {
    value("Label17", 840, 720, 2055, kButtonFace),  value("Label19", 4920, 360, 855, kButtonFace),
    value("Label18", 4920, 720, 855, kButtonFace),  value("Label8", 1440, 1200, 375, kLight3D),
    value("Label9", 1920, 1200, 375, kLight3D),     value("Label10", 2400, 1200, 375, kLight3D),
    value("Label11", 1440, 1560, 375, kLight3D),    value("Label12", 1920, 1560, 375, kLight3D),
    value("Label13", 2400, 1560, 375, kLight3D),    value("Label14", 1440, 1920, 375, kLight3D),
    value("Label15", 1920, 1920, 375, kLight3D),    value("Label16", 2400, 1920, 375, kLight3D),
    value("Label35", 1200, 2400, 375, kButtonFace), value("Label40", 1200, 2760, 375, kButtonFace),
    value("Label39", 1200, 3120, 375, kButtonFace), value("Label38", 1200, 3480, 375, kButtonFace),
    value("Label37", 1200, 3840, 375, kButtonFace), value("Label36", 2880, 2400, 375, kButtonFace),
    value("Label43", 2880, 2760, 375, kButtonFace), value("Label42", 2880, 3120, 375, kButtonFace),
    value("Label41", 2880, 3480, 375, kButtonFace),
};
static_assert(std::size(kValues) == kSheetFieldCount);

// One column, in slot order.
constexpr int kSlotTop = 2400, kSlotPitch = 360;
constexpr int kNameLeft = 3480, kNameWidth = 1455, kRatingLeft = 5160, kRatingWidth = 495;

constexpr int kButtonTop = 4800, kButtonHeight = 375;
constexpr ButtonRow kButtons[] = {
    {"Command1", 120, kButtonTop, 855, kButtonHeight, "&Annulla"},
    {"Command2", 1080, kButtonTop, 855, kButtonHeight, "&Menù"},
    {"Command3", 2160, kButtonTop, 975, kButtonHeight, "&Stampa"},
    {"Command4", 5160, kButtonTop, 735, kButtonHeight, "&Esci"},
};

}  // namespace

PrintLayoutScreen::PrintLayoutScreen()
    : ScreenWindow(kWindow)
{
    setBackground(kWhite);
    buildLines();
    buildCaptions();
    buildBoxes();
    buildValueLabels();
    buildButtons();
    connectActions();
}

void PrintLayoutScreen::copyFrom(const CharacterSheet& sheet)
{
    shown_ = sheet;
    for (std::size_t i = 0; i < kSheetFieldCount; ++i)
        valueLabels_[i]->setText(QString::fromStdString(sheet.*kSheetFields[i].text));
    for (std::size_t slot = 0; slot < CharacterSheet::kDisciplineSlots; ++slot) {
        nameLabels_[slot]->setText(QString::fromStdString(sheet.Labeld1[slot]));
        ratingLabels_[slot]->setText(QString::fromStdString(sheet.Labelg1[slot]));
    }
}

void PrintLayoutScreen::setButtonsVisible(bool visible)
{
    for (const ButtonRow& row : kButtons)
        control(row.name)->setVisible(visible);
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
    for (std::size_t i = 0; i < kSheetFieldCount; ++i)
        valueLabels_[i] = addLabel(this, kValues[i]);
    for (std::size_t slot = 0; slot < CharacterSheet::kDisciplineSlots; ++slot) {
        const int top = kSlotTop + kSlotPitch * static_cast<int>(slot);
        const QByteArray name = slotLabelName("Labeldi", slot).toLatin1();
        const QByteArray rating = slotLabelName("Labelgi", slot).toLatin1();
        nameLabels_[slot] =
            addLabel(this, value(name.constData(), kNameLeft, top, kNameWidth, kButtonFace));
        ratingLabels_[slot] =
            addLabel(this, value(rating.constData(), kRatingLeft, top, kRatingWidth, kLight3D));
    }
}

void PrintLayoutScreen::buildButtons()
{
    addButtons(this, kButtons);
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
