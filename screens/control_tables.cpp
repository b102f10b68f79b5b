/*
 * Turns rows of the layout tables into child widgets of a given parent, which owns and deletes
 * them. Each plural function feeds its rows one by one to the singular one, so table order is
 * creation order, and where siblings overlap the later row lies on top.
 */
#include "control_tables.h"

#include "layout_units.h"
#include "pictures.h"
#include "plain_label.h"
#include "program_look.h"

#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace crepomante {

QLabel* addLabel(QWidget* parent, const LabelRow& row)
{
    auto* label = new PlainLabel(parent);
    label->setObjectName(QString::fromLatin1(row.name));
    label->setGeometry(unitRect(row.left, row.top, row.width, row.height));
    // The length goes along because a string_view need not end in a null.
    label->setText(QString::fromUtf8(row.text.data(), qsizetype(row.text.size())));
    if (row.border == Border::Single)
        label->setFrameStyle(QFrame::Box | QFrame::Plain);

    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, row.background.resolve(palette));
    // Window is already replaced in this palette, so a foreground naming that role would resolve
    // to the row's background.
    palette.setColor(QPalette::WindowText, row.foreground.resolve(palette));
    label->setPalette(palette);

    // At 0 the label's font is left untouched.
    if (row.pointSize > 0) {
        QFont font = label->font();
        font.setPointSizeF(scaledPointSize(row.pointSize));
        label->setFont(font);
    }
    return label;
}

void addLabels(QWidget* parent, std::span<const LabelRow> rows)
{
    for (const LabelRow& row : rows)
        addLabel(parent, row);
}

QPushButton* addButton(QWidget* parent, const ButtonRow& row)
{
    auto* button = new QPushButton(QString::fromUtf8(row.caption), parent);
    button->setObjectName(QString::fromLatin1(row.name));
    button->setGeometry(unitRect(row.left, row.top, row.width, row.height));
    // Inside a QDialog a push button is auto-default at first, and Enter could press it merely
    // because it has the focus.
    button->setAutoDefault(false);
    return button;
}

void addButtons(QWidget* parent, std::span<const ButtonRow> rows)
{
    for (const ButtonRow& row : rows)
        addButton(parent, row);
}

QLabel* addPicture(QWidget* parent, const PictureRow& row)
{
    auto* picture = new QLabel(parent);
    picture->setObjectName(QString::fromLatin1(row.name));
    picture->setGeometry(unitRect(row.left, row.top, row.width, row.height));
    // QLabel centres its content vertically by default, which would shift a picture whose height
    // differs from the box's.
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setPixmap(loadPicture(QString::fromLatin1(row.resource)));
    return picture;
}

void addPictures(QWidget* parent, std::span<const PictureRow> rows)
{
    for (const PictureRow& row : rows)
        addPicture(parent, row);
}

}  // namespace crepomante
