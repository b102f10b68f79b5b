#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace crepomante {
struct CharacterSheet;
struct NpcPersona;
}  // namespace crepomante

namespace crepomante::cli {

enum class Paper { A4, Letter };

// A PDF file of NPC cards, written as it is made: each character becomes one card, the print
// layout as it prints, four cards to a landscape page with the character's code under each.
// The document writes to a file descriptor that its caller opened, syncs and closes.
class CardDocument {
public:
    virtual ~CardDocument() = default;

    // Adds one character's card, with its name and hook where it has them; false when the file
    // could not be written.
    virtual bool add(const CharacterSheet& sheet, const NpcPersona& persona,
                     std::string_view code) = 0;

    // Ends the last page and writes out the rest of the file; false when the file could not be
    // written.
    virtual bool finish() = 0;

    // Why writing failed (an errno value), once add or finish said so; 0 when it did not.
    virtual int writeError() const = 0;
};

// Opens a card document that writes to fd. Nothing, with a one-line reason in problem, when it
// cannot.
std::unique_ptr<CardDocument> openCardDocument(int fd, Paper paper, std::string& problem);

}  // namespace crepomante::cli
