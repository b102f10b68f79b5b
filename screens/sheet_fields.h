#pragma once

#include "generator/sheet_vocabulary.h"

#include <QString>

namespace crepomante {

// The object names of discipline slot i's labels on the sheet and on the print layout.
QString slotLabelName(const char* array, std::size_t slot);

}  // namespace crepomante
