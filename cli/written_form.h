#pragma once

#include "cli/roll_options.h"

#include <memory>
#include <string_view>

namespace crepomante {
struct CharacterSheet;
}

namespace crepomante::cli {

// One of the sheet's written forms, chosen once for a run: every form's writer has this shape.
class WrittenForm {
public:
    virtual ~WrittenForm() = default;

    // What comes once before the first sheet, such as a header row; nothing for most forms.
    virtual std::string_view header() { return {}; }

    // The sheet in this form, with its code; valid until the next call.
    virtual std::string_view write(const CharacterSheet& sheet, std::string_view code) = 0;
};

// The writer of a form that goes to a byte stream; nothing for the PDF cards, which are a
// document of their own, and for a form this build cannot write.
std::unique_ptr<WrittenForm> writtenFormFor(OutputFormat format);

}  // namespace crepomante::cli
