/*
 * Loads a names file in two steps: the bytes are read whole, within a size limit, and the text is
 * then cut into lines that are checked, trimmed and kept once each. Both steps fail the same way,
 * by returning nothing and leaving an Italian reason in problem. The first bad line ends the work,
 * so no partial list is handed out.
 */
#include "cli/names_file.h"

#include "cli/system_error_text.h"
#include "text/blanks.h"
#include "text/utf8.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string_view>
#include <unordered_set>

namespace crepomante::cli {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The whole file, or nothing with the reason: a names file is small, and its names are kept
// for the whole run anyway.
std::optional<std::string> contentsOf(const std::string& path, std::string& problem)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                               std::fclose);
    if (!file) {
        problem = systemErrorText(errno);
        return std::nullopt;
    }
    std::string contents;
    char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0;) {
        contents.append(buffer, n);
        // Checked after each chunk, so contents grows past the limit by one buffer at most; a file
        // of exactly 16 MiB still passes.
        if (static_cast<long long>(contents.size()) > kMaxNamesFileBytes) {
            problem = "il file supera i 16 MiB";
            return std::nullopt;
        }
    }
    // fread gives 0 at the end of the file and on an error alike; without this test a file cut
    // short by an error would pass as whole.
    if (std::ferror(file.get())) {
        problem = systemErrorText(errno);
        return std::nullopt;
    }
    return contents;
}

}  // namespace

std::optional<std::vector<std::string>> readNamesFile(const std::string& path, std::string& problem)
{
    const std::optional<std::string> contents = contentsOf(path, problem);
    if (!contents)
        return std::nullopt;
    std::string_view rest(*contents);
    if (rest.starts_with(kByteOrderMark))
        rest.remove_prefix(kByteOrderMark.size());

    std::vector<std::string> names;
    // These views point into contents, which stays unchanged to the end, and not into names, whose
    // strings may move as it grows.
    std::unordered_set<std::string_view> seen;
    for (long number = 1; !rest.empty(); ++number) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        std::string_view line = rest.substr(0, end);
        // A last line without a newline makes end equal to rest.size(); the min then keeps the cut
        // within the text.
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        const std::string where = "riga " + std::to_string(number) + ": ";
        // Measured before trimming and before comments are skipped, so a # line of 201 bytes is
        // refused too.
        if (line.size() > kMaxNameBytes) {
            problem = where + "più di 200 byte";
            return std::nullopt;
        }
        if (!text::isValidUtf8(line)) {
            problem = where + "il testo non è UTF-8";
            return std::nullopt;
        }
        const std::string_view name = text::trimmedBlanks(line);
        if (name.empty() || name.starts_with('#') || !seen.insert(name).second)
            continue;
        names.emplace_back(name);
    }
    if (names.empty()) {
        problem = "nessun nome nel file";
        return std::nullopt;
    }
    return names;
}

}  // namespace crepomante::cli
