#pragma once

#include <optional>
#include <string>
#include <vector>

namespace crepomante::cli {

inline constexpr std::size_t kMaxNameBytes = 200;
inline constexpr long long kMaxNamesFileBytes = 16LL << 20;

// A --names file: UTF-8, one full name a line. A byte-order mark at the start, CR LF line ends,
// blanks around a name, blank lines and lines that start with # are skipped; a name given twice
// counts once, so that every name is equally likely. The names come in the file's order, which
// fixes the name that a code draws from them: the same file gives the same names.
//
// Nothing, with a one-line reason in problem, when the file cannot be read, is larger than
// kMaxNamesFileBytes, has a line that is not UTF-8 or is longer than kMaxNameBytes (the reason
// names the line), or holds no name.
std::optional<std::vector<std::string>> readNamesFile(const std::string& path,
                                                      std::string& problem);

}  // namespace crepomante::cli
