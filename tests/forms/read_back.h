#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace crepomante::forms::test {

// The written form read back by a real parser (tests/cli/read_back.py): the rows as Python's csv
// module reads them, or the top-level blocks as cmark parses the Markdown. A parser's complaint
// fails the test.
nlohmann::json csvReadBack(std::string_view written);
nlohmann::json markdownReadBack(std::string_view written);

}  // namespace crepomante::forms::test
