#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace crepomante {

// Reads a text as a number. Accepted: optional blanks (spaces only) before and after, an optional
// sign "+" or "-", then digits with at most one decimal point or decimal comma and at least one
// digit ("5", " 5 ", "+5", "-0", "5,0", "5.", ".5"). Anything else, and a value too large or too
// small for a double, is no number. Linear in the length of the text.
std::optional<double> readNumber(std::string_view text);

namespace number_detail {
void writeAnyWholeNumber(std::string& field, int value);
}  // namespace number_detail

// Writes value into field as its plain decimal digits: no sign, blank, leading zero or fraction.
// The values of a sheet are never negative; a negative value would get a leading "-".
inline void writeWholeNumber(std::string& field, int value)
{
    // A sheet value is one or two digits, almost always written over a text of the same length:
    // overwriting those characters in place is the cheap path of a run.
    if (value >= 0 && value < 10) {
        if (field.size() != 1)
            field.resize(1);
        field[0] = static_cast<char>('0' + value);
    } else if (value >= 10 && value < 100) {
        if (field.size() != 2)
            field.resize(2);
        field[0] = static_cast<char>('0' + value / 10);
        field[1] = static_cast<char>('0' + value % 10);
    } else {
        number_detail::writeAnyWholeNumber(field, value);
    }
}

// Reads field as a number, adds amount and writes the sum back as plain decimal text (a whole
// number without decimals). A field that is no number is left as it is; returns whether it was one.
bool addToField(std::string& field, int amount);

}  // namespace crepomante
