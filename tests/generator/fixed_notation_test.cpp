/*
 * Makes pseudo-random texts and doubles, gives each to the standard library and to
 * fixed_notation::fallback, and demands the same outcome: the same bits when reading, the same
 * characters when writing, and failure on the same input. A row pairs a count with a function that
 * makes one value, and the generator is passed by reference so that successive calls move along
 * one sequence. The seeds are constants, so a build meets the same values on every run. The
 * feature macro is tested after <charconv>, which defines it; without it no test here is compiled.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "generator/fixed_notation.h"
#include "tests/support/named_rows.h"

// The fallbacks stand in for the standard library where it lacks floating from_chars and fixed
// to_chars (emscripten's libc++): here, where the library has both, they must give exactly its
// results, over 200000 values of each kind that the sheet's numbers can meet and more.
#if defined(__cpp_lib_to_chars)

namespace crepomante {
namespace {

using Texts = std::mt19937_64;

// Leading zeros may occur unless nonzeroFirst is set, which draws the first digit from 1 to 9 so
// that count is the number's true length.
std::string digitsOf(Texts& random, std::size_t count, bool nonzeroFirst = false)
{
    std::string digits;
    for (std::size_t i = 0; i < count; ++i)
        digits +=
            static_cast<char>('0' + (nonzeroFirst && i == 0 ? 1 + random() % 9 : random() % 10));
    return digits;
}

// Gives 1 to most and never 0, so there is at least one digit on each side of the point.
std::size_t upTo(Texts& random, std::size_t most)
{
    return 1 + random() % most;
}

// About one text in four is negative, which can also produce a minus before a zero value.
std::string signOf(Texts& random)
{
    return random() % 4 == 0 ? "-" : "";
}

// One way of making texts in the form readNumber passes on: [-]digits[.digits].
struct ReadCase {
    std::string name;
    int count;
    // A plain function pointer is enough, as the lambdas capture nothing and all state is in the
    // generator.
    std::string (*text)(Texts&);
};

class FallbackRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(FallbackRead, GivesWhatFromCharsGives)
{
    Texts random(0x5EED);
    for (int i = 0; i < GetParam().count; ++i) {
        const std::string text = GetParam().text(random);
        const char* const last = text.data() + text.size();
        double expected = 0;
        // The fixed format accepts no exponent. A number too large or too small for a double comes
        // back as an error, and the fallback must then give no value.
        const auto [end, error] =
            std::from_chars(text.data(), last, expected, std::chars_format::fixed);
        const std::optional<double> value = fixed_notation::fallback::read(text.data(), last);
        if (error != std::errc{} || end != last) {
            // The message is evaluated only when the assertion fails, that is when value holds
            // something, so reading *value is valid there.
            ASSERT_FALSE(value.has_value()) << text << " gave " << *value;
            continue;
        }
        ASSERT_TRUE(value.has_value()) << text;
        // Compared as bits, because -0.0 == 0.0 would hide a lost sign.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(*value), std::bit_cast<std::uint64_t>(expected))
            << text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FallbackRead,
    ::testing::Values(ReadCase{"short_decimals", 60000,
                               [](Texts& r) {
                                   return signOf(r) + digitsOf(r, upTo(r, 6)) + "." +
                                          digitsOf(r, upTo(r, 6));
                               }},
                      ReadCase{"long_decimals_that_round", 50000,
                               [](Texts& r) {
                                   // Up to 50 digits, far more than the 17 or so a double can
                                   // hold, so the last bit depends on correct rounding.
                                   return signOf(r) + digitsOf(r, upTo(r, 20)) + "." +
                                          digitsOf(r, upTo(r, 30));
                               }},
                      ReadCase{"fraction_without_integer_digits", 10000,
                               [](Texts& r) { return "0." + digitsOf(r, upTo(r, 25)); }},
                      ReadCase{"near_the_largest_double", 30000,
                               [](Texts& r) {
                                   // 300 to 314 integer digits. The largest double, about 1.8e308,
                                   // has 309, so the texts fall on both sides of overflow.
                                   return signOf(r) + digitsOf(r, 300 + r() % 15, true) + "." +
                                          digitsOf(r, upTo(r, 3));
                               }},
                      ReadCase{"near_the_smallest_doubles", 30000,
                               [](Texts& r) {
                                   // 300 to 329 zeros after the point reach through the subnormal
                                   // doubles, the smallest being about 4.9e-324, and on to values
                                   // too small to hold.
                                   return signOf(r) + "0." + std::string(300 + r() % 30, '0') +
                                          digitsOf(r, upTo(r, 20));
                               }},
                      ReadCase{"halfway_between_two_doubles", 20000,
                               [](Texts& r) {
                                   // 2^53 + 1, + 3, ... lie halfway: the tie goes to the even
                                   // double.
                                   return std::to_string((std::uint64_t{1} << 53) +
                                                         2 * (r() % 100000) + 1) +
                                          ".0";
                               }}),
    rowName);

// One way of making the values a sheet's sums can be, and any other double.
struct WriteCase {
    std::string name;
    int count;
    double (*value)(Texts&);
};

class FallbackWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(FallbackWrite, GivesWhatToCharsGives)
{
    Texts random(0xC0FFEE);
    // The sheet writes into 400 characters, which the tiniest doubles do not fit in.
    for (const std::size_t room : {std::size_t{400}, std::size_t{1100}}) {
        // Half of the count goes to each room; the generator runs on, so the second half has new
        // values.
        for (int i = 0; i < GetParam().count / 2; ++i) {
            const double value = GetParam().value(random);
            std::array<char, 1100> expected;
            std::array<char, 1100> written;
            const auto result = std::to_chars(expected.data(), expected.data() + room, value,
                                              std::chars_format::fixed);
            char* const end =
                fixed_notation::fallback::write(written.data(), written.data() + room, value);
            if (result.ec != std::errc{}) {
                ASSERT_EQ(end, nullptr) << value;
                continue;
            }
            ASSERT_NE(end, nullptr) << value;
            // The end pointers bound both texts, since to_chars writes no terminating null.
            ASSERT_EQ(std::string(written.data(), end), std::string(expected.data(), result.ptr))
                << "in " << room << " characters";
        }
    }
}

// Reads 64 random bits as a double, which spreads the values over all exponents. Infinities and
// NaNs are drawn again; they take up one exponent pattern in 2048, so repeats are rare.
double anyFinite(Texts& r)
{
    for (;;)
        if (const double value = std::bit_cast<double>(std::uint64_t{r()}); std::isfinite(value))
            return value;
}

INSTANTIATE_TEST_SUITE_P(
    Values, FallbackWrite,
    ::testing::Values(WriteCase{"sums_of_short_decimals", 80000,
                                [](Texts& r) {
                                    // The cast to a signed type comes before the subtraction,
                                    // which would wrap around in unsigned arithmetic. Drawing
                                    // 1000125, 2 and 5 gives 125 / 100 + 5 - 3 = 3.25.
                                    return static_cast<double>(
                                               static_cast<std::int64_t>(r() % 2000000) - 1000000) /
                                               std::pow(10.0, static_cast<double>(r() % 7)) +
                                           static_cast<double>(r() % 7) - 3;
                                }},
                      WriteCase{"whole_numbers_of_any_size", 40000,
                                [](Texts& r) {
                                    // The shift leaves 53 bits, which a double holds exactly, and
                                    // ldexp only moves the exponent, so the values are whole
                                    // numbers below 2^112.
                                    return std::ldexp(static_cast<double>(r() >> 11),
                                                      static_cast<int>(r() % 60));
                                }},
                      WriteCase{"any_finite_double", 60000, anyFinite},
                      WriteCase{"powers_of_ten", 20000,
                                [](Texts& r) {
                                    // Exponents from -323 to 308, from the subnormal doubles up to
                                    // the last power of ten a double can hold.
                                    return std::pow(10.0, static_cast<double>(r() % 632) - 323.0) *
                                           (r() % 2 == 0 ? 1 : -1);
                                }}),
    rowName);

}  // namespace
}  // namespace crepomante

#endif
