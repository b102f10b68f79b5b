// The JSON form: one object per line, its keys in a fixed order, the sheet's texts as values, and
// valid JSON whatever bytes the setting texts hold.
#include "tests/cli/roller_process.h"
#include "tests/support/named_rows.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <regex>
#include <set>

namespace crepomante::cli::test {
namespace {

using Json = nlohmann::ordered_json;

// Gives the keys in the order in which they stood in the line. That holds only because Json is
// ordered_json; plain nlohmann::json sorts its keys, and a check of their order would then prove
// nothing.
std::vector<std::string> keysOf(const Json& object)
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items())
        keys.push_back(key);
    return keys;
}

// Runs the roller and parses each line. The checks are EXPECT and not ASSERT because GoogleTest's
// ASSERT macros work only in functions that return void. After a failure the caller therefore goes
// on with whatever was parsed, perhaps nothing, but the test is already marked as failed.
std::vector<Json> rollJson(const std::string& clan, const std::string& generation, int count)
{
    const RollerRun run = runRoller({"--clan", clan, "--generation", generation, "--count",
                                     std::to_string(count), "--format", "json"});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    std::vector<Json> objects;
    for (const std::string& line : linesOf(run.out))
        objects.push_back(Json::parse(line));  // throws, and fails the test, on invalid JSON
    EXPECT_EQ(objects.size(), static_cast<std::size_t>(count));
    return objects;
}

// Groups of 4, 4 and 5 symbols and one check symbol. The first symbol stops at F, so it holds 4
// bits; with twelve more of 5 bits each, that makes 64. The letters I, L, O and U are left out.
// The check symbol has 37 possible values, the usual 32 and then U, *, ~, $ and =.
const std::regex
    kGroupedCode("[0-9A-F][0-9A-HJKMNP-TV-Z]{3}-[0-9A-HJKMNP-TV-Z]{4}-[0-9A-HJKMNP-TV-Z]{5}-"
                 "[0-9A-HJKMNP-Z*~$=]");

// A sheet number: plain decimal digits of a whole number from 0 to 20.
bool isSheetNumber(const Json& value)
{
    // The sheet's numbers are written as JSON strings, so a bare 7 fails where "7" passes.
    if (!value.is_string())
        return false;
    const std::string text = value.get<std::string>();
    // "0" passes, "07" and "100" do not. The limit of two characters also keeps stoi below from
    // overflowing.
    if (text.empty() || text.size() > 2 || (text.size() == 2 && text[0] == '0'))
        return false;
    // Has to come before stoi, which would accept a sign or stop quietly at the first character
    // that is not a digit: "+5" and "5x" would both pass as 5.
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    return std::stoi(text) <= 20;
}

struct Offered {
    const char* clan;
    const char* generation;
};

void PrintTo(const Offered& row, std::ostream* os)
{
    *os << row.clan << " " << row.generation;
}

class OfferedSettingsTest : public testing::TestWithParam<Offered> {};

TEST_P(OfferedSettingsTest, EveryLineHasTheKeysInOrderAndSheetNumbers)
{
    // Names are matched byte for byte: the blank at the end of "Animalità " is part of the name,
    // and taking it away would make sheets that show it fail.
    const std::set<std::string> knownDisciplines = {
        "Animalità ", "Animalismo",  "Ascendente", "Auspex",      "Dominazione", "Oscurazione",
        "Potenza",    "Proteiforme", "Robustezza", "Taumaturgia", "Velocità"};
    // These two lists are compared with the keys as they come, so their order here is the order
    // that the JSON form has to keep.
    const std::vector<std::string> attributes = {"For", "Dex", "Cos", "Car", "Pers",
                                                 "Asp", "Per", "Int", "Sag"};
    const std::vector<std::string> abilities = {"Armi da Fuoco", "Comb. C.a C.", "Empatia",
                                                "Investigare",   "Nascondersi",  "Occulto",
                                                "Schivare",      "Sesto Senso",  "Rissa"};

    // Forty sheets for each pair of settings, so that the checks meet many different rolls.
    for (const Json& sheet : rollJson(GetParam().clan, GetParam().generation, 40)) {
        ASSERT_EQ(keysOf(sheet),
                  (std::vector<std::string>{"clan", "generation", "bloodPoints", "attributes",
                                            "abilities", "disciplines", "code"}));
        EXPECT_EQ(sheet["clan"], GetParam().clan);
        EXPECT_EQ(sheet["generation"], GetParam().generation);
        EXPECT_TRUE(isSheetNumber(sheet["bloodPoints"])) << sheet["bloodPoints"];

        ASSERT_EQ(keysOf(sheet["attributes"]), attributes);
        for (const auto& [name, value] : sheet["attributes"].items())
            EXPECT_TRUE(isSheetNumber(value)) << name << " " << value;
        ASSERT_EQ(keysOf(sheet["abilities"]), abilities);
        for (const auto& [name, value] : sheet["abilities"].items())
            EXPECT_TRUE(isSheetNumber(value)) << name << " " << value;

        const Json& disciplines = sheet["disciplines"];
        ASSERT_TRUE(disciplines.is_array());
        // The list has a fixed length: places without a discipline stay in it with both texts
        // empty.
        ASSERT_EQ(disciplines.size(), 6u);
        std::size_t filled = 0;
        for (const Json& slot : disciplines) {
            ASSERT_EQ(keysOf(slot), (std::vector<std::string>{"name", "rating"}));
            // Only a slot with both texts empty counts as unused. A half-filled one goes on to the
            // checks below and fails there, since neither an empty name nor an empty rating is
            // accepted.
            if (slot["name"].get<std::string>().empty() &&
                slot["rating"].get<std::string>().empty())
                continue;
            ++filled;
            EXPECT_TRUE(knownDisciplines.contains(slot["name"].get<std::string>())) << slot;
            EXPECT_TRUE(isSheetNumber(slot["rating"])) << slot;
        }
        EXPECT_GE(filled, 1u) << "a clan always brings its own disciplines";
        EXPECT_TRUE(std::regex_match(sheet["code"].get<std::string>(), kGroupedCode))
            << sheet["code"];
    }
}

// Each of the seven offered clans once, with generations that take in both ends of the offered
// range, 5 and 14.
INSTANTIATE_TEST_SUITE_P(Roller, OfferedSettingsTest,
                         testing::Values(Offered{"Brujah", "9"}, Offered{"Gangrel", "14"},
                                         Offered{"Toreador", "12"}, Offered{"Nosferatu", "10"},
                                         Offered{"Malkavian", "8"}, Offered{"Ventrue", "6"},
                                         Offered{"Tremere", "5"}),
                         [](const testing::TestParamInfo<Offered>& info) {
                             // Makes names such as Brujah_9. GoogleTest allows only letters,
                             // digits and underscores here, so the blank that PrintTo uses would
                             // not do.
                             return std::string(info.param.clan) + "_" + info.param.generation;
                         });

TEST(RollerJson, KeepsNonAsciiTextAsUtf8)
{
    const RollerRun run =
        runRoller({"--clan", "Brujah", "--generation", "9", "--format", "json", "--count", "200"});
    ASSERT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.out.find("\\u00e0"), std::string::npos);
    EXPECT_NE(run.out.find("\"Velocit\xc3\xa0\""), std::string::npos)
        << "Brujah sheets show Velocità";
}

struct Hostile {
    const char* name;
    std::string text;
    std::string shown;  // the text as JSON gives it back: invalid bytes become U+FFFD
};

void PrintTo(const Hostile& row, std::ostream* os)
{
    *os << row.name;
}

class HostileTextTest : public testing::TestWithParam<Hostile> {};

// The text is tried as the clan and then as the generation, each beside an offered value for the
// other setting. rollJson parses every line, so invalid JSON fails the test before any text is
// compared.
TEST_P(HostileTextTest, GivesValidJsonWithTheTextUnchanged)
{
    const Hostile& row = GetParam();
    for (const Json& sheet : rollJson(row.text, "9", 2))
        EXPECT_EQ(sheet["clan"], row.shown);
    for (const Json& sheet : rollJson("Brujah", row.text, 1))
        EXPECT_EQ(sheet["generation"], row.shown);
}

// U+FFFD in UTF-8.
const std::string kReplacement = "\xef\xbf\xbd";

// Each broken piece becomes one replacement character and its neighbours stay: "Bru", the byte FF
// and "jah" come back with U+FFFD in the middle. Valid text, control characters included, has to
// return unchanged. The last two rows look like options, but they follow --clan or --generation
// and have to be taken as its value.
INSTANTIATE_TEST_SUITE_P(
    Roller, HostileTextTest,
    testing::Values(Hostile{"quotes", R"(Bru"jah" ")", R"(Bru"jah" ")"},
                    Hostile{"backslashes", R"(\Brujah\\ \u0041 \")", R"(\Brujah\\ \u0041 \")"},
                    Hostile{"control_characters", std::string("a\x01\tb\nc\r\x1f\x7f"),
                            std::string("a\x01\tb\nc\r\x1f\x7f")},
                    Hostile{"markup", "<b>Brujah</b> &amp; <script>",
                            "<b>Brujah</b> &amp; <script>"},
                    Hostile{"accents_and_symbols", "Malkavian \xc3\xa0\xe2\x82\xac\xf0\x9f\xa6\x87",
                            "Malkavian \xc3\xa0\xe2\x82\xac\xf0\x9f\xa6\x87"},
                    Hostile{"invalid_byte", "Bru\xffjah", "Bru" + kReplacement + "jah"},
                    Hostile{"cut_sequence_at_the_end", "Velocit\xc3", "Velocit" + kReplacement},
                    Hostile{"lone_continuation_byte", "\x80", kReplacement},
                    Hostile{"looks_like_an_option", "--count", "--count"},
                    Hostile{"option_text_with_equals", "--format=json", "--format=json"}),
    rowName);

}  // namespace
}  // namespace crepomante::cli::test
