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

constexpr LabelRow kLabels[] = {
    {"Label2", 3240, 240, 1695, 615, "Vedazid", Border::None, kBlack, kRed, 24},
    {"Label3", 3120, 840, 2175, 375, "Crepomante", Border::None, kBlack, kWhite, 12},
    {"Label1", 3240, 1920, 1935, 915, "by  Il Tessivento", Border::None, kBlack, kYellow, 18},
    {"Label4", 2880, 2880, 2655, 375, "www.tessivento.example", Border::None, kBlack, kGreen, 9.75},
};

constexpr RectRow kRects[] = {
    {"Shape1", 2760, 1800, 2775, 1575, kGrey},
    {"Shape2", 0, 3840, 5655, 135, kWindowText, true, kDarkRed},
};

// The strip, Picture1, and what it holds; positions inside the strip are relative to it.
constexpr int kStripLeft = 0, kStripTop = 3960, kStripWidth = 5655, kStripHeight = 1095;
constexpr LineRow kStripLines[] = {{"Line1", 0, 0, 5640, 0, kWhite}};
constexpr int kImage4Left = 3000, kImage4Top = 0, kImage4Width = 2985, kImage4Height = 2880;
constexpr ButtonRow kStripButtons[] = {
    {"Command2", 3240, 240, 1095, 375, "&Help"},
    {"Command1", 4680, 240, 735, 375, "&Esci"},
};

// "&Crea" lies on top of the strip, in one row with the strip's two buttons.
constexpr ButtonRow kCreate{"Svampiri", 840, 4200, 1455, 375, "&Crea"};

const QString kMenuPicture = QStringLiteral(":/pictures/menu_picture.jpg");
const QString kStripTexture = QStringLiteral(":/pictures/strip_texture.jpg");

}  // namespace

MainMenuScreen::MainMenuScreen()
    : ScreenWindow(kWindow)
{
    buildSurface();
    buildStrip();
    buildButtons();
    connectActions();
}

void MainMenuScreen::buildSurface()
{
    setBackground(kBlack);
    setPicture(kMenuPicture);
    addRects(kRects);
    addLabels(this, kLabels);
}

void MainMenuScreen::buildStrip()
{
    auto* strip = new PaintedSurface(this);
    strip->setObjectName(QStringLiteral("Picture1"));
    strip->setGeometry(unitRect(kStripLeft, kStripTop, kStripWidth, kStripHeight));
    strip->setFrameStyle(QFrame::Box | QFrame::Plain);
    strip->setBackground(kDarkRed);
    strip->setPicture(kStripTexture);
    // Image4: the texture once more, further right; the strip's white line runs over both.
    strip->addPictureBox(kStripTexture,
                         unitRect(kImage4Left, kImage4Top, kImage4Width, kImage4Height));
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
