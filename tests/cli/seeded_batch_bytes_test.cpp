// Seeded batches, long enough that the scene takes later candidates, in every written form and
// with each kind of names: the bytes they give must never change by a refactoring of how the
// personas are drawn or the scene chooses its seeds. Each row holds the output's FNV-1a digest.
#include "tests/cli/roller_process.h"
#include "tests/cli/temporary_file.h"
#include "tests/support/named_rows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace crepomante::cli::test {
namespace {

std::string digestOf(const std::string& bytes)
{
    std::uint64_t hash = 0xCBF29CE484222325ULL;
    for (const char c : bytes)
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

// A names file of count full names, the same every time.
std::string namesFile(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "Nome" + std::to_string(i) + " Cognome" + std::to_string(i * 7919 % count) + '\n';
    return text;
}

enum class Names { BuiltIn, Fourteen, TenThousand };

struct Pinned {
    std::string name;
    Names names;
    std::string format;
    std::string digest;
};

class SeededBatchBytes : public ::testing::TestWithParam<Pinned> {};

TEST_P(SeededBatchBytes, StayAsTheyWere)
{
    const Pinned& pinned = GetParam();
    const TemporaryFile fourteen(namesFile(14));
    const TemporaryFile tenThousand(namesFile(10000));
    std::vector<std::string> arguments = {"--clan",   "tutti",      "--generation", "8-12",
                                          "--count",  "3000",       "--seed",       "byte per byte",
                                          "--format", pinned.format};
    if (pinned.names != Names::BuiltIn) {
        arguments.emplace_back("--names");
        arguments.push_back(pinned.names == Names::Fourteen ? fourteen.path() : tenThousand.path());
    }
    const RollerRun run = runRoller(arguments);
    ASSERT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(digestOf(run.out), pinned.digest);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Batch, SeededBatchBytes, ::testing::Values(
    Pinned{"built_in_text",          Names::BuiltIn,     "text",     "06e0fe1c4144ba22"},
    Pinned{"built_in_json",          Names::BuiltIn,     "json",     "2a52e5cc06a005c2"},
    Pinned{"built_in_csv",           Names::BuiltIn,     "csv",      "0d8dddd66dfc70ec"},
    Pinned{"built_in_markdown",      Names::BuiltIn,     "markdown", "dcdb3d2bcb872c80"},
    Pinned{"fourteen_text",          Names::Fourteen,    "text",     "344ddd9d4c4c5779"},
    Pinned{"fourteen_json",          Names::Fourteen,    "json",     "72a9fa066a03fb01"},
    Pinned{"fourteen_csv",           Names::Fourteen,    "csv",      "e1bb7a641e27e981"},
    Pinned{"fourteen_markdown",      Names::Fourteen,    "markdown", "57150044e6db8ccf"},
    Pinned{"ten_thousand_text",      Names::TenThousand, "text",     "a06215f64e1b6576"},
    Pinned{"ten_thousand_json",      Names::TenThousand, "json",     "293171716a16402c"},
    Pinned{"ten_thousand_csv",       Names::TenThousand, "csv",      "b49ebd07bb363b58"},
    Pinned{"ten_thousand_markdown",  Names::TenThousand, "markdown", "8c287fd0877c1c5a"}),
    rowName);
// clang-format on

}  // namespace
}  // namespace crepomante::cli::test
