#pragma once

#include "codes/character_code.h"
#include "forms/persona_notes.h"
#include "roll/problem.h"
#include "roll/text_source.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crepomante::roll {

// A code of a text, with the line it stands on (from 1) and what the text says of its persona.
struct FoundCode {
    codes::CharacterCode code;
    long line = 0;
    forms::NotedPersona noted;
};

// The codes of a text, read as it streams, each in the order it stands (codes/code_finder.h says
// which texts are codes), with the persona that a text the roller wrote gives it
// (forms/persona_notes.h). The text is read a piece at a time, so memory stays flat whatever the
// length of its lines; a code that two pieces cut is still found, since a piece ends only where a
// code cannot go on.
//
// A code in capitals that does not read (a typing error that its check symbol shows) is told to
// `tell` and passed over, and the rest of the text read on; one in lower case is read only whole
// and with a check symbol that matches, since a text holds many words that look like one. The
// first code without its check symbol is told too, once: a typing error in it cannot be seen.
class CodeTextReader {
public:
    using Tell = std::function<void(const Problem&)>;
    explicit CodeTextReader(TextSource& source, Tell tell = {});

    // The next code, or nothing at the end of the text or at a problem: a read that fails, a
    // text that ends without a single code, or one that is a PDF file. problem() then says what.
    std::optional<FoundCode> next();

    const std::optional<Problem>& problem() const { return problem_; }
    // How many codes that did not read were passed over.
    long passedOver() const { return passedOver_; }

private:
    bool readPiece();
    bool fill();
    void takePiece(std::size_t length, bool endsLine);

    TextSource& source_;
    Tell tell_;
    forms::PersonaNotes notes_;
    bool pieceStartsLine_ = true;
    bool toldUnchecked_ = false;
    bool firstRead_ = true;
    long passedOver_ = 0;
    std::string pending_;                  // read; from start_ on, not yet looked at
    std::size_t start_ = 0;                // where a code may start
    std::string piece_;                    // the text whose codes are being handed out
    std::vector<std::string_view> found_;  // in piece_
    std::size_t nextFound_ = 0;
    long line_ = 1;             // of piece_
    long pendingLine_ = 1;      // of pending_'s start
    bool skippingRun_ = false;  // pending_ would start inside a run too long to be a code
    bool ended_ = false;
    long codes_ = 0;
    std::optional<Problem> problem_;
};

}  // namespace crepomante::roll
