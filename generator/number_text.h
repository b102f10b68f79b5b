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

// Writes value into field as its plain decimal digits: no sign, blank, leading zero or fraction.
// The values of a sheet are never negative; a negative value would get a leading "-".
void writeWholeNumber(std::string& field, int value);

// Reads field as a number, adds amount and writes the sum back as plain decimal text (a whole
// number without decimals). A field that is no number is left as it is; returns whether it was one.
bool addToField(std::string& field, int amount);

}  // namespace crepomante
