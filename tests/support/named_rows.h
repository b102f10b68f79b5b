#pragma once

// Table rows by name: a GoogleTest parameter table names each of its cases after its row, and a
// failure message shows the row by its name. A row is any struct with a member `name`.

#include <ostream>
#include <string>

namespace crepomante {

// The case names of a parameter table: the last argument of INSTANTIATE_TEST_SUITE_P.
inline constexpr auto rowName = [](const auto& info) { return std::string(info.param.name); };

// The tests keep their rows in this file's unnamed namespace, where argument-dependent lookup
// finds this.
namespace {

template <typename Case>
requires requires(const Case& row)
{
    row.name;
}
void PrintTo(const Case& row, std::ostream* out)
{
    *out << row.name;
}

}  // namespace
}  // namespace crepomante
