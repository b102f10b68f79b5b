/*
 * Pulls lines from a stream and hands out their codes one at a time: next() works through found_
 * and calls readLine() for more once it is used up. A problem is final, because next() checks
 * problem_ before it reads another line.
 */
#include "cli/code_text.h"

#include "cli/system_error_text.h"
#include "codes/code_finder.h"
#include "text/message_text.h"

#include <cerrno>
#include <cstdlib>

namespace crepomante::cli {

std::unique_ptr<CodeText> CodeText::open(const std::string& path, std::string& problem)
{
    if (path == "-")
        return std::unique_ptr<CodeText>(new CodeText(stdin, false));
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        problem = systemErrorText(errno);
        return nullptr;
    }
    return std::unique_ptr<CodeText>(new CodeText(file, true));
}

CodeText::CodeText(std::FILE* file, bool owned)
    : file_(file)
    , owned_(owned)
{}

CodeText::~CodeText()
{
    std::free(line_);  // NOLINT(cppcoreguidelines-no-malloc): getline's own buffer
    if (owned_)
        std::fclose(file_);
}

bool CodeText::readLine()
{
    errno = 0;
    const ssize_t length = ::getline(&line_, &capacity_, file_);
    if (length < 0) {
        // getline returns -1 at the end of the text as well as on a failure; only the stream's
        // error flag tells them apart.
        if (std::ferror(file_))
            problem_ = "lettura non riuscita" +
                       (lineNumber_ == 0 ? "" : " dopo la riga " + std::to_string(lineNumber_)) +
                       ": " + systemErrorText(errno);
        return false;
    }
    ++lineNumber_;
    // found_ holds views into line_, which the next getline may overwrite or move, so a new line
    // is read only when none is left.
    codes::findGroupedCodes(std::string_view(line_, static_cast<std::size_t>(length)), found_);
    nextFound_ = 0;
    return true;
}

std::optional<codes::CharacterCode> CodeText::next()
{
    while (nextFound_ == found_.size()) {
        if (!problem_.empty() || !readLine()) {
            if (problem_.empty() && codes_ == 0)
                problem_ = "nel testo non c'è nessun codice";
            return std::nullopt;
        }
    }
    const std::string_view text = found_[nextFound_++];
    std::string why;
    const std::optional<codes::CharacterCode> code = codes::readCode(text, why);
    if (!code) {
        problem_ = "riga " + std::to_string(lineNumber_) +
                   ": codice non valido: " + text::quotedForMessage(text) + ": " + why;
        // With found_ emptied, a later call meets problem_ in the loop: if the second of three
        // codes is bad, the third is never returned.
        found_.clear();
        nextFound_ = 0;
        return std::nullopt;
    }
    ++codes_;
    return code;
}

}  // namespace crepomante::cli
