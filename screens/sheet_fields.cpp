/*
 * Creates the labels that show a character sheet and fills them. addValues and addSlots record
 * each label with its field or slot, and show walks those records to set the texts, so a label
 * added after a show stays empty until the next one.
 */
#include "sheet_fields.h"

#include <QLabel>
#include <QString>

namespace crepomante {

QString slotLabelName(const char* array, std::size_t slot)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(slot);
}

void SheetLabels::addValues(QWidget* parent, std::span<const FieldRow> rows)
{
    for (const FieldRow& row : rows)
        values_.emplace_back(addLabel(parent, row.label), row.text);
}

void SheetLabels::addSlots(QWidget* parent, std::span<const SlotRow> rows, const SlotLabel& name,
                           const SlotLabel& rating)
{
    auto add = [parent](const SlotLabel& look, std::size_t slot, int left, int top) {
        // Kept in a named variable because the row holds just a pointer into it, which must stay
        // valid through addLabel.
        const QByteArray objectName = slotLabelName(look.array, slot).toLatin1();
        return addLabel(parent, {objectName.constData(), left, top, look.width, look.height, "",
                                 look.border, look.background});
    };
    for (const SlotRow& row : rows) {
        // Numbering continues from the slots already held; on the print layout the first row gives
        // "Labeldi(0)" and "Labelgi(0)".
        const std::size_t slot = slots_.size();
        QLabel* nameLabel = add(name, slot, row.nameLeft, row.top);
        QLabel* ratingLabel = add(rating, slot, row.ratingLeft, row.top);
        slots_.emplace_back(nameLabel, ratingLabel);
    }
}

void SheetLabels::show(const CharacterSheet& sheet) const
{
    for (const auto& [label, text] : values_)
        label->setText(QString::fromStdString(sheet.*text));
    showSlots(sheet);
}

void SheetLabels::showSlots(const CharacterSheet& sheet) const
{
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
        slots_[slot].first->setText(QString::fromStdString(sheet.Labeld1.at(slot)));
        slots_[slot].second->setText(QString::fromStdString(sheet.Labelg1.at(slot)));
    }
}

}  // namespace crepomante
