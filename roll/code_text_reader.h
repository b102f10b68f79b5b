#pragma once

#include "codes/character_code.h"
#include "roll/problem.h"
#include "roll/text_source.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crepomante::roll {

// A code of a text, with the line it stands on (from 1).
struct FoundCode {
    codes::CharacterCode code;
    long line = 0;
};

// The codes of a text, read as it streams, each in the order it stands (codes/code_finder.h says
// which texts are codes). The text is read a piece at a time, so memory stays flat whatever the
// length of its lines; a code that two pieces cut is still found, since a piece ends only where a
// code cannot go on.
class CodeTextReader {
public:
    explicit CodeTextReader(TextSource& source);

    // The next code, or nothing at the end of the text or at a problem: a code whose check symbol
    // does not match (or that does not read otherwise), a read that fails, or a text that ends
    // without a single code. problem() then says what, with the line.
    std::optional<FoundCode> next();

    const std::optional<Problem>& problem() const { return problem_; }

private:
    bool readPiece();
    bool fill();
    void takePiece(std::size_t length, bool endsLine);

    TextSource& source_;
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
