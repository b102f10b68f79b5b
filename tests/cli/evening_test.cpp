// An evening in parts: --from N writes the batch's characters from the N-th on, exactly as the
// whole batch writes them; and a note written beside a code travels with its NPC through every
// form and back.
#include "tests/cli/roller_json.h"
#include "tests/cli/temporary_file.h"
#include "tests/support/named_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace crepomante::cli::test {
namespace {

struct Part {
    const char* name;
    std::vector<std::string> settings;
    const char* format;
    long from;
    long count;
    bool fourteenNames = false;
};

void PrintTo(const Part& row, std::ostream* os)
{
    *os << row.name;
}

class EveningFromTest : public testing::TestWithParam<Part> {};

std::vector<std::string> with(std::vector<std::string> arguments,
                              const std::vector<std::string>& more)
{
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

// What the characters of a run are written as, without what comes once before them (the CSV
// header) and the blank line that parts one from the one before (text and Markdown).
std::string charactersOf(const std::string& out, const std::string& format)
{
    if (format == "csv")
        return out.substr(out.find("\r\n") + 2);
    return out;
}

TEST_P(EveningFromTest, WritesTheWholeBatchsCharactersFromThereOn)
{
    const Part& row = GetParam();
    const TemporaryFile names("Ada\nBice\nCarlo\nDino\nElsa\nFede\nGino\nInes\nLia\nMario\nNina\n"
                              "Olga\nPia\nRino\n");
    std::vector<std::string> settings = with(row.settings, {"--format", row.format});
    if (row.fourteenNames)
        settings = with(settings, {"--names", names.path()});
    const RollerRun whole =
        runRoller(with(settings, {"--count", std::to_string(row.from - 1 + row.count)}));
    const RollerRun part = runRoller(
        with(settings, {"--count", std::to_string(row.count), "--from", std::to_string(row.from)}));
    ASSERT_EQ(whole.exitStatus, 0) << whole.err;
    ASSERT_EQ(part.exitStatus, 0) << part.err;
    const std::string later = charactersOf(part.out, row.format);
    ASSERT_FALSE(later.empty());
    ASSERT_TRUE(whole.out.ends_with(later)) << part.out;
    const std::string before = whole.out.substr(0, whole.out.size() - later.size());
    const std::string format = row.format;
    // Where the part starts in the whole: after a character's end, the blank line between two
    // characters in the reading forms.
    if (format == "json") {
        EXPECT_EQ(linesOf(before).size(), static_cast<std::size_t>(row.from - 1));
    } else if (format == "csv") {
        EXPECT_EQ(linesOf(before).size(), static_cast<std::size_t>(row.from));
        EXPECT_EQ(part.out.substr(0, part.out.find("\r\n")),
                  whole.out.substr(0, whole.out.find("\r\n")))
            << "a part of a batch has the batch's header";
    } else {
        EXPECT_TRUE(before.ends_with("\n\n"));
    }
}

const std::vector<std::string> kMixed = {
    "--clan", "Brujah,Toreador,Tremere", "--generation", "8,12", "--seed", "venerdi"};

INSTANTIATE_TEST_SUITE_P(
    Roller, EveningFromTest,
    testing::Values(Part{"the_second_dozen_as_text", kMixed, "text", 13, 12},
                    Part{"past_a_whole_scene_as_json",
                         {"--clan", "tutti", "--generation", "8-12", "--seed", "elisio"},
                         "json",
                         150,
                         60},
                    Part{"a_names_file_of_fourteen_as_csv",
                         {"--clan", "Gangrel", "--generation", "10", "--seed", "mazzo"},
                         "csv",
                         20,
                         15,
                         true},
                    Part{"as_markdown_with_an_unoffered_clan",
                         {"--clan", "Brujah,Lasombra", "--generation", "9", "--seed", "md"},
                         "markdown",
                         101,
                         5}),
    rowName);

// Notes handed over as the page keeps them, one JSON line a character with its note; each form
// then writes the note, and its own output read back writes itself again.
TEST(EveningNotes, ANoteComesBackByteForByteInEveryForm)
{
    const std::vector<Json> lines =
        jsonLinesOf(runRoller({"--clan", "tutti", "--generation", "8-12", "--count", "3", "--seed",
                               "note", "--format", "json"}));
    ASSERT_EQ(lines.size(), 3u);
    std::string kept;
    const std::string note = "gli deve un favore, \"il Moro\" <b>*zitto*</b> 🦇";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Json line{{"name", lines[i]["name"]}, {"code", lines[i]["code"]}};
        if (i != 1)
            line["note"] = note + " " + std::to_string(i);
        kept += line.dump() + "\n";
    }
    const TemporaryFile notes(kept);
    for (const char* format : {"text", "markdown", "csv", "json"}) {
        SCOPED_TRACE(format);
        const RollerRun written = runRoller({"--codes", notes.path(), "--format", format});
        ASSERT_EQ(written.exitStatus, 0) << written.err;
        // Each form spells the quotes and the markup its own way; the end of the note it keeps.
        EXPECT_NE(written.out.find("🦇 0"), std::string::npos) << written.out;
        EXPECT_NE(written.out.find("🦇 2"), std::string::npos);
        const TemporaryFile again(written.out);
        const RollerRun rewritten = runRoller({"--codes", again.path(), "--format", format});
        EXPECT_EQ(rewritten.exitStatus, 0) << rewritten.err;
        EXPECT_EQ(rewritten.out, written.out);
    }
    const std::vector<Json> back =
        jsonLinesOf(runRoller({"--codes", notes.path(), "--format", "json"}));
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0]["note"], note + " 0");
    EXPECT_FALSE(back[1].contains("note")) << "a character without a note has no note key";
    EXPECT_EQ(back[1]["manner"], lines[1]["manner"]);
}

}  // namespace
}  // namespace crepomante::cli::test
