#pragma once

#include "cli/card_output.h"

#include <memory>
#include <string>

namespace crepomante::cli {

// The card document lives in a module of its own, loaded only when cards are asked for, so that
// the roller's text and JSON forms never load the widgets, the fonts or a display platform.
// openCardDocument looks for it where modules/module_loading.h says.
// The module and the roller come from one build: they share CardDocument and CharacterSheet.

// The module's file name, and the one function it exports (with C linkage, so that its name
// is this text): it opens a card document as openCardDocument promises, handing over ownership.
// Nothing unwinds out of it: nothing with problem empty means that memory ran out.
inline constexpr char kCardModuleFileName[] = "crepomante-cards.so";
inline constexpr char kCardModuleEntry[] = "crepomante_open_card_document";
using CardModuleEntry = CardDocument* (*)(const CardFile& file, std::string& problem);

// Opens a card document through the module at modulePath, as openCardDocument promises. The
// module stays loaded to the end of the process, since the documents it made run its code.
std::unique_ptr<CardDocument> openCardDocumentWith(const std::string& modulePath,
                                                   const CardFile& file, std::string& problem);

}  // namespace crepomante::cli
