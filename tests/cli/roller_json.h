#pragma once

#include "tests/cli/roller_process.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace crepomante::cli::test {

using Json = nlohmann::ordered_json;

// The JSON lines of a roll that must succeed.
inline std::vector<Json> jsonLinesOf(const RollerRun& run)
{
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    std::vector<Json> objects;
    for (const std::string& line : linesOf(run.out))
        objects.push_back(Json::parse(line));  // throws, and fails the test, on invalid JSON
    return objects;
}

// A grouped code read back by the test's own reading of Crockford's base 32, so that a fault in
// the roller's reading and writing of codes cannot hide itself; its check symbol must be the
// value modulo 37.
inline std::uint64_t codeValue(const std::string& grouped)
{
    const std::string alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    const std::string checks = alphabet + "*~$=U";
    std::uint64_t value = 0;
    std::size_t symbols = 0;
    for (const char c : grouped) {
        if (c == '-')
            continue;
        if (++symbols == 14) {
            EXPECT_EQ(c, checks[value % 37]) << grouped;
            continue;
        }
        const std::size_t digit = alphabet.find(c);
        EXPECT_NE(digit, std::string::npos) << grouped;
        value = value << 5 | digit;
    }
    EXPECT_EQ(symbols, 14u) << grouped;
    return value;
}

inline unsigned clanPart(const std::string& grouped)
{
    return static_cast<unsigned>(codeValue(grouped) >> 61);
}

inline unsigned generationPart(const std::string& grouped)
{
    return static_cast<unsigned>(codeValue(grouped) >> 57) & 0xF;
}

}  // namespace crepomante::cli::test
