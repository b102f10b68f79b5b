#pragma once

#include "forms/written_form.h"

#include <memory>
#include <span>
#include <string_view>

namespace crepomante::cli {

// A form that --format offers: its name on the command line, what --help says of it, and the
// writer of a form that goes to a byte stream (none for the PDF cards, a document of their own).
struct OutputFormat {
    std::string_view name;
    std::string_view alias;  // another name it answers to, shorter; none when empty
    std::string_view description;
    std::unique_ptr<forms::WrittenForm> (*makeWriter)();

    bool isCards() const { return makeWriter == nullptr; }
};

// Every form, the default first. A new written form is one row here.
std::span<const OutputFormat> outputFormats();

inline const OutputFormat& defaultOutputFormat()
{
    return outputFormats().front();
}

}  // namespace crepomante::cli
