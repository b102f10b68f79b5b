#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace crepomante::cli::test {

// Texts a user can type or pass as a setting that a written form could get wrong: escapes,
// control characters, every kind of broken UTF-8, markup, separators and one of 1 MiB.
struct HostileText {
    const char* name;  // says what the text tries
    std::string text;
};

const std::vector<HostileText>& hostileTexts();

// Test output names the text: some are too long to print.
inline void PrintTo(const HostileText& text, std::ostream* os)
{
    *os << text.name;
}

}  // namespace crepomante::cli::test
