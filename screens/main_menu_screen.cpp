#include "main_menu_screen.h"

#include "layout_units.h"

#include <QPushButton>

namespace crepomante {
namespace {

constexpr WindowLayout kWindow{"Form1", "Crepomante - by Tessivento -", 3165, 1275, 5640, 4725};

constexpr Colour kRed = rgbColour(255, 0, 0);
constexpr Colour kYellow = rgbColour(255, 255, 0);
constexpr Colour kGreen = rgbColour(0, 255, 0);
constexpr Colour kGrey = rgbColour(128, 128, 128);
constexpr Colour kDarkRed = rgbColour(64, 0, 0);

constexpr const char* kMenuPicture = ":/pictures/menu_picture.jpg";
constexpr const char* kStripTexture = ":/pictures/strip_texture.jpg";

// Coloured text straight on the black window.
constexpr LabelRow title(const char* name, int left, int top, int width, int height,
                         const char* text, Colour colour, double pointSize)
{
    return {name, left, top, width, height, text, Border::None, kBlack, colour, pointSize};
}

// clang-format off
constexpr LabelRow kLabels[] = {
    // name, left, top, width, height, text, colour, points
    title("Label2", 3240,  240, 1695,  615, "Vedazid",                kRed,    24),
    title("Label3", 3120,  840, 2175,  375, "Crepomante",             kWhite,  12),
    title("Label1", 3240, 1920, 1935,  915, "by  Il Tessivento",      kYellow, 18),
    title("Label4", 2880, 2880, 2655,  375, "www.tessivento.example", kGreen,  9.75),
};

constexpr RectRow kRects[] = {
    // name, left, top, width, height, outline, filled, fill
    {"Shape1", 2760, 1800, 2775, 1575, kGrey},
    {"Shape2",    0, 3840, 5655,  135, kWindowText, true,  kDarkRed},
};

// The strip, Picture1: a framed surface that holds a picture control, a line and two buttons,
// placed relative to the strip.
constexpr PictureRow kStrip =
    // name, left, top, width, height, picture
    {"Picture1",    0, 3960, 5655, 1095, kStripTexture};
constexpr PictureRow kStripPictures[] = {
    {"Image4",   3000,    0, 2985, 2880, kStripTexture},
};
constexpr LineRow kStripLines[] = {
    // name, x1, y1, x2, y2, colour
    {"Line1",       0,    0, 5640,    0, kWhite},
};
constexpr ButtonRow kStripButtons[] = {
    // name, left, top, width, height, caption
    {"Command2", 3240,  240, 1095,  375, "&Help"},
    {"Command1", 4680,  240,  735,  375, "&Esci"},
};

// "&Crea" lies on top of the strip, in one row with the strip's two buttons.
constexpr ButtonRow kCreate =
    {"Svampiri",  840, 4200, 1455,  375, "&Crea"};
// clang-format on

}  // namespace

MainMenuScreen::MainMenuScreen()
    : ScreenWindow(kWindow)
{
    buildSurface();
    buildStrip();
    buildButtons();
    connectActions();
}

QStringList MainMenuScreen::picturePaths()
{
    return {QString::fromLatin1(kMenuPicture), QString::fromLatin1(kStripTexture)};
}

void MainMenuScreen::buildSurface()
{
    setBackground(kBlack);
    setPicture(QString::fromLatin1(kMenuPicture));
    addRects(kRects);
    addLabels(this, kLabels);
}

void MainMenuScreen::buildStrip()
{
    auto* strip = new PaintedSurface(this);
    strip->setObjectName(QString::fromLatin1(kStrip.name));
    strip->setGeometry(unitRect(kStrip.left, kStrip.top, kStrip.width, kStrip.height));
    strip->setFrameStyle(QFrame::Box | QFrame::Plain);
    strip->setBackground(kDarkRed);
    strip->setPicture(QString::fromLatin1(kStrip.resource));
    // Image4 shows the texture once more, further right; the strip's white line runs over both.
    strip->addPictureBoxes(kStripPictures);
    strip->addLines(kStripLines);
    strip->setFocusPolicy(Qt::TabFocus);

    for (const ButtonRow& row : kStripButtons) {
        QPushButton* button = addButton(strip, row);
        button->move(button->pos() + strip->contentsRect().topLeft());
    }
}

void MainMenuScreen::buildButtons()
{
    QPushButton* create = addButton(this, kCreate);
    create->raise();

    setFocusOrder({"Svampiri", "Picture1", "Command1", "Command2"});
    create->setFocus();
}

void MainMenuScreen::connectActions()
{
    forwardClicks("Svampiri", &MainMenuScreen::createRequested);
    forwardClicks("Command2", &MainMenuScreen::helpRequested);
    forwardClicks("Command1", &MainMenuScreen::exitRequested);
}

}  // namespace crepomante
