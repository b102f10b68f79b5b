#include "sheet_fields.h"

#include <QString>

namespace crepomante {

QString slotLabelName(const char* array, std::size_t slot)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(slot);
}

}  // namespace crepomante
