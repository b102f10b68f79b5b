#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace crepomante {
struct CharacterSheet;
struct NpcPersona;
}  // namespace crepomante

namespace crepomante::cli {

enum class Paper { A4, Letter };

// Where and how the cards are written.
struct CardFile {
    std::string path;
    Paper paper = Paper::A4;
    // The PDF's creation date, in seconds since 1970-01-01 UTC; nothing for the time of writing.
    std::optional<std::int64_t> creationTime;
};

// A PDF file of NPC cards, written as it is made: each character becomes one card, the print
// layout as it prints with its name, hook and code added, four cards to a landscape page.
class CardDocument {
public:
    virtual ~CardDocument() = default;

    // Adds one character's card, with its name and hook where it has them; false when the file
    // could not be written.
    virtual bool add(const CharacterSheet& sheet, const NpcPersona& persona,
                     std::string_view code) = 0;

    // Ends the last page and closes the file; false when the file could not be written.
    virtual bool finish() = 0;
};

// Opens a card document at file.path. Nothing, with a one-line reason in problem, when it cannot.
std::unique_ptr<CardDocument> openCardDocument(const CardFile& file, std::string& problem);

}  // namespace crepomante::cli
