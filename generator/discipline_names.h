#pragma once

#include <array>
#include <string_view>

namespace crepomante {

// The ten discipline names that extra disciplines are drawn from, by index. Index 0 ends in a
// blank, and is not the "Animalismo" that two clans write among their own disciplines.
inline constexpr std::array<std::string_view, 10> kDisciplineNames{
    "Animalità ", "Ascendente",  "Auspex",     "Dominazione", "Oscurazione",
    "Potenza",    "Proteiforme", "Robustezza", "Taumaturgia", "Velocità",
};

}  // namespace crepomante
