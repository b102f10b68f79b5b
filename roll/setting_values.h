#pragma once

#include "roll/problem.h"

#include <string>
#include <string_view>
#include <vector>

namespace crepomante::roll {

// The values one --clan or --generation text stands for, as people type them. An offered value
// in any letter case is that value, spelled as offered ("brujah" is Brujah); "tutti" or "tutte"
// is every offered value, in the offered order; a comma list is its parts, each of them one of
// these or, for generations, a range of two offered generations ("8-10" or "10-8" is 8, 9 and 10)
// read as a part of its own too. Blanks around a part do not count. A text that is not all
// offered values is one value as it is, whatever it holds (a comma, a hyphen): the generator
// takes any text. Each value counts once for each time it is named, as a repeated option does.
std::vector<std::string> clanValues(std::string_view text);
std::vector<std::string> generationValues(std::string_view text);

// Whether text is one of the offered values of setting (Clan or Generation), spelled as offered.
bool isOffered(Setting setting, std::string_view text);

}  // namespace crepomante::roll
