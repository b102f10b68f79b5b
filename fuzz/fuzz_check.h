#pragma once

// The fuzz targets' one way to report a broken promise: a message naming it, then abort(), which
// libFuzzer records as a crash and saves the input for.

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace crepomante::fuzz {

// Ends the run unless ok; detail (the offending text, or empty) is printed in quotes.
inline void require(bool ok, const char* promise, std::string_view detail = {})
{
    if (ok)
        return;
    std::fprintf(stderr, "broken: %s: \"%.*s\"\n", promise, static_cast<int>(detail.size()),
                 detail.data());
    std::abort();
}

}  // namespace crepomante::fuzz
