#pragma once

#include "codes/character_code.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crepomante::cli {

// The codes of a --codes text, read as it streams: one line at a time, however long the text,
// each line's codes in the order they stand (codes/code_finder.h says which texts are codes).
class CodeText {
public:
    // Opens the file, or standard input for "-". Nothing, with the reason, when it cannot.
    static std::unique_ptr<CodeText> open(const std::string& path, std::string& problem);
    ~CodeText();
    CodeText(const CodeText&) = delete;
    CodeText& operator=(const CodeText&) = delete;

    // The next code, or nothing at the end of the text or at a problem: a code whose check symbol
    // does not match (or that does not read otherwise), a read that fails, or a text that ends
    // without a single code. problem() then says what, with the line.
    std::optional<codes::CharacterCode> next();

    const std::string& problem() const { return problem_; }
    long lineNumber() const { return lineNumber_; }

private:
    CodeText(std::FILE* file, bool owned);
    bool readLine();

    std::FILE* file_;
    bool owned_;
    char* line_ = nullptr;  // getline's buffer, grown to the longest line
    std::size_t capacity_ = 0;
    std::vector<std::string_view> found_;
    std::size_t nextFound_ = 0;
    long lineNumber_ = 0;
    long codes_ = 0;
    std::string problem_;
};

}  // namespace crepomante::cli
