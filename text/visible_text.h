#pragma once

#include <string>
#include <string_view>

namespace crepomante::text {

// A user's text as a written form shows it to a reader, on a terminal or in a document: valid
// UTF-8 (each invalid part as U+FFFD, as everywhere) and no control character, so that no typed
// text can start a line, move the cursor or change the terminal's mode. A C0 control shows as
// its picture (U+2400 + its code: U+241B for ESC), DEL as U+2421, and a C1 control
// (U+0080 to U+009F), which has no picture, as U+FFFD: each stays one character wide. So do the
// characters that would turn the text around or break its line unseen (text/turning_controls.h:
// the bidirectional embeddings, overrides and isolates, U+2028 and U+2029), which have no
// picture either: each shows as U+FFFD, so that a name can neither reverse what follows it nor
// start a line of its own.
struct VisibleText {
    // A form in which a line end is only a blank (Markdown) takes CR, LF and CR LF as one blank,
    // and U+2028 and U+2029 as one each; otherwise CR and LF show as their pictures.
    bool lineEndAsBlank = false;
    // A tab is harmless where the reader lays out text itself (Markdown); on a terminal it
    // moves the cursor, so otherwise it shows as its picture.
    bool keepTab = false;
};

// Appends text to out as the rule says.
void appendVisible(std::string& out, std::string_view text, VisibleText rule = {});

}  // namespace crepomante::text
