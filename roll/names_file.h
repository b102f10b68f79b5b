#pragma once

#include "roll/problem.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace crepomante::roll {

inline constexpr std::size_t kMaxNameBytes = 200;
inline constexpr std::size_t kMaxNamesBytes = std::size_t{16} << 20;
inline constexpr std::size_t kNamedLines = 5;  // faulty lines a problem names, before a count

// A names file's text: UTF-8, one full name a line, lines ended by LF, CR LF or CR alone. A
// byte-order mark at the start, blanks around a name and blank lines are skipped, and # starts a
// comment to the end of its line; a name given twice counts once, so that every name is equally
// likely. The names come in the file's order.
//
// The problem, when the text is larger than kMaxNamesBytes, holds no name, or has lines that are
// not UTF-8 or are longer than kMaxNameBytes: one such line is the problem itself (it names the
// line); more are a FaultyNameLines problem that holds the first kNamedLines and their count.
Outcome<std::vector<std::string>> namesOf(std::string_view contents);

}  // namespace crepomante::roll
