#pragma once

#include <string>

namespace crepomante {

// Who an NPC of the roller is, beside the sheet's numbers: a full name and a hook in two parts,
// how they come across and what they are after. All empty when no name was drawn (the desktop
// program's characters, and the roller's with --names nessuno).
struct NpcPersona {
    std::string name;
    std::string manner;  // "Atteggiamento"
    std::string want;    // "Desiderio"

    bool empty() const { return name.empty() && manner.empty() && want.empty(); }
    bool operator==(const NpcPersona&) const = default;
};

}  // namespace crepomante
