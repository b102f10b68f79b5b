#pragma once

#include "generator/character_sheet.h"

#include <array>
#include <string>

namespace crepomante::forms::test {

// A Brujah of the ninth generation with every attribute and ability set, as the forms' tests
// write it; its three disciplines, rated 2, 1 and 1, are the test's own.
inline CharacterSheet brujahSheet(const std::array<std::string, 3>& disciplines)
{
    CharacterSheet sheet;
    sheet.Clanlabel = "Brujah";
    sheet.Genelabel = "9";
    sheet.Label27 = "13";
    sheet.Label78 = "3", sheet.Label79 = "2", sheet.Label80 = "4";
    sheet.Label88 = "1", sheet.Label89 = "2", sheet.Label90 = "2";
    sheet.Label68 = "3", sheet.Label69 = "1", sheet.Label70 = "1";
    sheet.Labelfuoco = "0", sheet.Labelcac = "3", sheet.Labelem = "1", sheet.Labelinv = "2";
    sheet.Labelnas = "0", sheet.Labelocc = "1", sheet.Labelsch = "2", sheet.Labelss = "0";
    sheet.Labelriss = "3";
    sheet.Labeld1 = {disciplines[0], disciplines[1], disciplines[2]};
    sheet.Labelg1 = {"2", "1", "1"};
    return sheet;
}

}  // namespace crepomante::forms::test
