#pragma once

#include "roll/problem.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace crepomante::roll {

inline constexpr std::size_t kMaxNameBytes = 200;
inline constexpr std::size_t kMaxNamesBytes = std::size_t{16} << 20;

// A names file's text: UTF-8, one full name a line. A byte-order mark at the start, CR LF line
// ends, blanks around a name, blank lines and lines that start with # are skipped; a name given
// twice counts once, so that every name is equally likely. The names come in the file's order.
//
// The problem, when the text is larger than kMaxNamesBytes, has a line that is not UTF-8 or is
// longer than kMaxNameBytes (the problem names the line), or holds no name.
Outcome<std::vector<std::string>> namesOf(std::string_view contents);

}  // namespace crepomante::roll
