// The hooks' lists by language, for as long as the English lists are not written: every language
// gets the Italian ones, which keeps every index, and so every code, as it will be. The file that
// holds the English lists replaces this one.
#include "codes/npc_lists.h"

namespace crepomante::codes {

std::span<const std::string_view> manners(text::Language)
{
    return manners();
}

std::span<const std::string_view> wants(text::Language)
{
    return wants();
}

}  // namespace crepomante::codes
