#pragma once

#include <ostream>

namespace crepomante {
// The tests keep their rows in this file's unnamed namespace, where argument-dependent lookup
// finds this.
namespace {

// Test listings and failure messages show a table row by its name.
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
