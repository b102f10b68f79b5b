#include "generator/fixed_notation.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace crepomante::fixed_notation {

#if defined(__cpp_lib_to_chars)

std::optional<double> read(const char* first, const char* last)
{
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::fixed);
    if (ec != std::errc{} || ptr != last)
        return std::nullopt;
    return value;
}

char* write(char* first, char* last, double value)
{
    const auto result = std::to_chars(first, last, value, std::chars_format::fixed);
    return result.ec == std::errc{} ? result.ptr : nullptr;
}

#else

std::optional<double> read(const char* first, const char* last)
{
    return fallback::read(first, last);
}

char* write(char* first, char* last, double value)
{
    return fallback::write(first, last, value);
}

#endif

namespace fallback {

std::optional<double> read(const char* first, const char* last)
{
    // strtod rounds correctly (glibc, musl); it wants its text ended by a zero byte. The program
    // never changes the C locale, whose decimal point is ".".
    const std::string text(first, last);
    const double value = std::strtod(text.c_str(), nullptr);
    // What from_chars calls out of range: infinity, or zero from digits that are not all zeros.
    if (std::isinf(value))
        return std::nullopt;
    if (value == 0.0 && text.find_first_of("123456789") != std::string::npos)
        return std::nullopt;
    return value;
}

char* write(char* first, char* last, double value)
{
    // The fewest significant digits that read back as the value, found in scientific notation;
    // their last one's place says how many decimals the fixed notation needs. Past the point the
    // digits are what %.*f prints: the value's exact digits, where to_chars prints them too.
    char scientific[32];
    int digits = 1;
    for (; digits < 17; ++digits) {
        std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, value);
        if (std::strtod(scientific, nullptr) == value)
            break;
    }
    std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, value);
    const int exponent = std::atoi(std::strchr(scientific, 'e') + 1);
    const int decimals = digits - 1 - exponent > 0 ? digits - 1 - exponent : 0;
    const int length = std::snprintf(nullptr, 0, "%.*f", decimals, value);
    if (length < 0 || length > last - first)
        return nullptr;
    std::string text(static_cast<std::size_t>(length), '\0');
    std::snprintf(text.data(), text.size() + 1, "%.*f", decimals, value);
    return std::copy(text.begin(), text.end(), first);
}

}  // namespace fallback
}  // namespace crepomante::fixed_notation
