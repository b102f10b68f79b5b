#include "generator/number_text.h"

#include "generator/fixed_notation.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <system_error>

namespace crepomante {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The validated parts of a number text, as views into it.
struct NumberParts {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
};

std::optional<NumberParts> splitNumber(std::string_view text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && text[begin] == ' ')
        ++begin;
    while (end > begin && text[end - 1] == ' ')
        --end;

    NumberParts parts;
    std::size_t i = begin;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        parts.negative = text[i] == '-';
        ++i;
    }
    const std::size_t integerBegin = i;
    while (i < end && isDigit(text[i]))
        ++i;
    parts.integerDigits = text.substr(integerBegin, i - integerBegin);
    if (i < end && (text[i] == '.' || text[i] == ',')) {
        ++i;
        const std::size_t fractionBegin = i;
        while (i < end && isDigit(text[i]))
            ++i;
        parts.fractionDigits = text.substr(fractionBegin, i - fractionBegin);
    }
    if (i != end)
        return std::nullopt;
    if (parts.integerDigits.empty() && parts.fractionDigits.empty())
        return std::nullopt;
    return parts;
}

}  // namespace

std::optional<double> readNumber(std::string_view text)
{
    // The sheet's own fields and the generation list hold plain digits: read them at once.
    if (!text.empty() && text.size() <= 2 && isDigit(text.front()) && isDigit(text.back())) {
        int whole = 0;
        std::from_chars(text.data(), text.data() + text.size(), whole);
        return static_cast<double>(whole);
    }

    const std::optional<NumberParts> parts = splitNumber(text);
    if (!parts)
        return std::nullopt;

    // A whole number of a few digits, the generation list's own spelling, is read as an integer:
    // exactly the same value, at a fraction of the cost of a floating-point conversion.
    constexpr std::size_t kExactIntegerDigits = 15;
    if (parts->fractionDigits.empty() && parts->integerDigits.size() <= kExactIntegerDigits) {
        long long whole = 0;
        const char* const last = parts->integerDigits.data() + parts->integerDigits.size();
        std::from_chars(parts->integerDigits.data(), last, whole);
        const double value = static_cast<double>(whole);
        return parts->negative ? -value : value;
    }

    // from_chars takes neither "+" nor a decimal comma, so the number is rebuilt in its own
    // spelling: [-]digits[.digits]. Short texts, the only ones a run meets, stay on the stack.
    const std::size_t length = 1 +
                               (parts->integerDigits.empty() ? 1 : parts->integerDigits.size()) +
                               1 + parts->fractionDigits.size();
    std::array<char, 64> small;
    std::string large;
    char* out = small.data();
    if (length > small.size()) {
        large.resize(length);
        out = large.data();
    }
    char* const first = out;
    if (parts->negative)
        *out++ = '-';
    if (parts->integerDigits.empty()) {
        *out++ = '0';
    } else {
        out += parts->integerDigits.copy(out, parts->integerDigits.size());
    }
    if (!parts->fractionDigits.empty()) {
        *out++ = '.';
        out += parts->fractionDigits.copy(out, parts->fractionDigits.size());
    }
    return fixed_notation::read(first, out);
}

void number_detail::writeAnyWholeNumber(std::string& field, int value)
{
    std::array<char, 16> digits;
    const char* const last = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    field.assign(digits.data(), static_cast<std::size_t>(last - digits.data()));
}

bool addToField(std::string& field, int amount)
{
    const std::optional<double> value = readNumber(field);
    if (!value)
        return false;
    const double sum = *value + amount;
    // The fields of a sheet hold whole numbers, which take the integer path.
    if (sum >= 0 && sum < 100 && sum == static_cast<int>(sum)) {
        writeWholeNumber(field, static_cast<int>(sum));
        return true;
    }
    std::array<char, 400> text;
    char* const end = fixed_notation::write(text.data(), text.data() + text.size(), sum);
    if (!end)
        return false;
    field.assign(text.data(), end);
    return true;
}

}  // namespace crepomante
