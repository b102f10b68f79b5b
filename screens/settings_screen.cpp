#include "settings_screen.h"

#include "layout_units.h"

#include "generator/sheet_vocabulary.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringEncoder>
#include <limits>
#include <span>
#include <string_view>

namespace crepomante {
namespace {

constexpr WindowLayout kWindow{"Vedazid1", "Crepomante - by Tessivento -", 2505, 1500, 6990, 3105};

struct ComboRow {
    const char* name;
    int left, top, width, height;
    std::span<const std::string_view> items;
};

// clang-format off
constexpr LabelRow kLabels[] = {
    // name, left, top, width, height, text, border, background
    {"Vl1",       2880,  120,  495, 255, "Clan",        Border::Single, kInfoBackground},
    {"Vl2",       2880,  600, 1095, 255, "Generazione", Border::Single, kInfoBackground},
};

constexpr ComboRow kClanCombo =
    {"Clancombo", 5040,  120, 1815, 315, kOfferedClans};
constexpr ComboRow kGenerationCombo =
    {"Gencombo",  5640,  600, 1215, 315, kOfferedGenerations};

constexpr ButtonRow kButtons[] = {
    {"Vgenera",   2880, 2160, 1335, 375, "&Genera"},
    {"Vritorna",  2880, 2640, 1335, 375, "&Menù"},
    {"Command1",  6120, 2640,  735, 375, "&Esci"},
};
// clang-format on

const QString kBackdrop = QStringLiteral(":/pictures/settings_backdrop.jpg");

// An editable box whose text is exactly what the user typed or picked: nothing completes it,
// Enter adds nothing to the list, and no length limit cuts a long paste.
QComboBox* addEditableCombo(QWidget* parent, const ComboRow& row)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(row.name));
    combo->setGeometry(unitRect(row.left, row.top, row.width, row.height));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    combo->setMaxVisibleItems(static_cast<int>(row.items.size()));
    for (std::string_view item : row.items)
        combo->addItem(QString::fromUtf8(item.data(), qsizetype(item.size())));
    combo->setCurrentIndex(-1);
    combo->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    combo->lineEdit()->clear();
    return combo;
}

// The box's text as UTF-8. UTF-8 has no form for half of a surrogate pair, which a paste can
// bring: each becomes U+FFFD, the replacement character (QString::toUtf8 would write '?').
std::string utf8Text(const QComboBox* box)
{
    QStringEncoder toUtf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QByteArray text = toUtf8(box->lineEdit()->text());
    return text.toStdString();
}

}  // namespace

SettingsScreen::SettingsScreen()
    : ScreenWindow(kWindow)
{
    buildLabels();
    buildComboBoxes();
    buildButtons();
    connectActions();
}

std::string SettingsScreen::clanText() const
{
    return utf8Text(clanCombo_);
}

std::string SettingsScreen::generationText() const
{
    return utf8Text(generationCombo_);
}

void SettingsScreen::buildLabels()
{
    setPicture(kBackdrop);
    addLabels(this, kLabels);
}

void SettingsScreen::buildComboBoxes()
{
    clanCombo_ = addEditableCombo(this, kClanCombo);
    generationCombo_ = addEditableCombo(this, kGenerationCombo);
    // Each box is named by the caption beside it, for assistive technology too.
    for (auto [caption, box] : {std::pair{"Vl1", clanCombo_}, std::pair{"Vl2", generationCombo_}}) {
        auto* label = control<QLabel>(caption);
        label->setBuddy(box);
        box->setAccessibleName(label->text());
    }
}

void SettingsScreen::buildButtons()
{
    addButtons(this, kButtons);
    setFocusOrder({"Clancombo", "Gencombo", "Vgenera", "Vritorna", "Command1"});
    clanCombo_->setFocus();
}

void SettingsScreen::connectActions()
{
    forwardClicks("Vgenera", &SettingsScreen::generateRequested);
    forwardClicks("Vritorna", &SettingsScreen::menuRequested);
    forwardClicks("Command1", &SettingsScreen::exitRequested);
}

}  // namespace crepomante
