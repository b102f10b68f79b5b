#pragma once

#include "text/language.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "text/language.h"

namespace crepomante {
struct CharacterSheet;
struct NpcPersona;
}  // namespace crepomante

namespace crepomante::cli {

enum class Paper { A4, Letter };

// Where and how the cards are written.
struct CardFile {
    int fd = -1;  // open for writing; the caller closes it
    Paper paper = Paper::A4;
    // The PDF's creation date, in seconds since 1970-01-01 UTC; nothing for the time of writing.
    std::optional<std::int64_t> creationTime;
    // What the cards' captions and the problems told are written in; names and hooks come as the
    // persona has them.
    text::Language language = text::Language::Italian;
};

// A PDF file of NPC cards, written as it is made: each character becomes one card, the print
// layout as it prints with its name, hook and code added, four cards to a landscape page.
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

    // Why writing failed (an errno value), once add or finish said so; 0 when it did not. ENOMEM
    // when memory ran out: nothing more of the document reaches the file then.
    virtual int writeError() const = 0;
};

// Opens a card document that writes to file.fd. Nothing, with a one-line reason in problem, when
// it cannot (also when the process has too few descriptors left for Qt to start and draw them
// whole); std::bad_alloc when memory ran out.
std::unique_ptr<CardDocument> openCardDocument(const CardFile& file, std::string& problem);

// Why the cards cannot start when Qt's platform will not: the descriptors, when the process has
// few left (which a platform plugin that cannot be loaded mostly means), or else the platform.
std::string platformProblem(text::Language language);

}  // namespace crepomante::cli
