#pragma once

#include <string>

namespace crepomante {

// Who an NPC of the roller is, beside the sheet's numbers: a full name and a hook in two parts,
// how they come across and what they are after. All empty when no name was drawn (the desktop
// program's characters, and the roller's with --names nessuno). The note ("Nota") is the one line
// a game master wrote about the NPC, which only notes give it (forms/persona_notes.h): empty when
// there is none, and never holding a control character or a line end.
struct NpcPersona {
    std::string name;
    std::string manner;  // "Atteggiamento"
    std::string want;    // "Desiderio"
    std::string note{};  // "Nota"

    bool empty() const { return name.empty() && manner.empty() && want.empty() && note.empty(); }
    bool operator==(const NpcPersona&) const = default;
};

}  // namespace crepomante
