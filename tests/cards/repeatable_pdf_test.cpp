// A PDF of cards repeats: with --seed or --code two runs give the same bytes, whenever and in
// whatever time zone they run, whatever Qt's hash seed and whichever fonts the machine has besides
// the cards' own, and SOURCE_DATE_EPOCH sets the date the file carries.
#include "tests/cards/pdf_reading.h"
#include "tests/support/file_contents.h"
#include "tests/support/named_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <thread>
#include <unistd.h>

namespace crepomante::cli::test {
namespace {

// Gives each test an empty place for its PDFs and removes it afterwards. The process id in the
// folder's name keeps test processes running at the same time apart.
class RepeatablePdf : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = std::filesystem::temp_directory_path() /
                  ("crepomante-repeat-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Runs the roller with the environment before it (VAR=value ...) and gives its exit status.
    int roll(const std::string& environment, const std::string& arguments, const std::string& file)
    {
        // env first drops any SOURCE_DATE_EPOCH inherited from the caller, then applies the
        // assignments given here, so a row that sets none really runs without one.
        const std::string command = "env -u SOURCE_DATE_EPOCH " + environment + " '" +
                                    CREPOMANTE_ROLL_PATH + "' " + arguments +
                                    " --format pdf --output '" + path(file) + "' 2>/dev/null";
        const int status = std::system(command.c_str());
        // std::system returns a wait status, not an exit code. A run ended by a signal gives -1,
        // which matches neither the 0 nor the 2 the tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string path(const std::string& file) const { return (folder_ / file).string(); }

    std::filesystem::path folder_;
};

struct Repeat {
    const char* name;
    std::string arguments;
    std::string environment;   // of both runs; the second runs in another time zone
    std::string creationDate;  // as pdfinfo shows it
};

// GoogleTest calls this to show a row in its messages; without it the struct would be printed as
// raw bytes.
void PrintTo(const Repeat& row, std::ostream* os)
{
    *os << row.name;
}

class RepeatablePdfRun : public RepeatablePdf, public ::testing::WithParamInterface<Repeat> {};

TEST_P(RepeatablePdfRun, TwoRunsASecondApartGiveTheSameBytes)
{
    const Repeat& run = GetParam();
    ASSERT_EQ(roll(run.environment + " TZ=UTC", run.arguments, "first.pdf"), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    ASSERT_EQ(roll(run.environment + " TZ=Europe/Rome", run.arguments, "second.pdf"), 0);

    const std::string first = contentsOf(path("first.pdf"));
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first == contentsOf(path("second.pdf"))) << "the two files differ";
    EXPECT_EQ(readPdfInfo(path("first.pdf")).creationDate, run.creationDate);
}

// Without SOURCE_DATE_EPOCH, a seed or codes pin the date to second 0 of Unix time. The third row
// shows that the variable wins over the seed's fixed date: 1700000000 seconds is
// 2023-11-14T22:13:20Z.
INSTANTIATE_TEST_SUITE_P(
    Cards, RepeatablePdfRun,
    testing::Values(Repeat{"seeded", "--clan Brujah --generation 8 --count 5 --seed x", "",
                           "1970-01-01T00:00:00Z"},
                    Repeat{"codes", "--code 0NQ1-B1P1-KQ8NR-6 --code 01AB-CD0E-1FGH1-H", "",
                           "1970-01-01T00:00:00Z"},
                    Repeat{"source_date_epoch_beside_a_seed",
                           "--clan Tremere --generation 5 --seed y", "SOURCE_DATE_EPOCH=1700000000",
                           "2023-11-14T22:13:20Z"}),
    rowName);

// The fonts a machine offers Qt, as a fontconfig configuration of the folders that hold these
// faces: the Liberation faces the cards are set in alone, or with the families a Debian machine
// brings besides (Noto Sans Mono with ghostscript or a printer driver, DejaVu with X), in which Qt
// finds the letters that a face lacks. The folders are found by their files, not by asking
// fontconfig, whose answer hangs on the machine's configuration and caches.
const std::vector<std::string> kCardFaces = {"LiberationSans-Regular.ttf",
                                             "LiberationMono-Regular.ttf"};
const std::vector<std::string> kFacesBesides = {"LiberationSans-Regular.ttf",
                                                "LiberationMono-Regular.ttf",
                                                "NotoSansMono-Regular.ttf", "DejaVuSans.ttf"};

// The hash seeds of the runs: QT_HASH_SEED=0 fixes it (Qt 6.4 takes any number there for 0), and
// without it each run has a random one of its own.
const std::vector<std::string> kHashSeeds = {
    "QT_HASH_SEED=0",  "-u QT_HASH_SEED", "-u QT_HASH_SEED", "-u QT_HASH_SEED",
    "-u QT_HASH_SEED", "-u QT_HASH_SEED", "-u QT_HASH_SEED", "-u QT_HASH_SEED"};

class RepeatableOnAnyMachine : public RepeatablePdf {
protected:
    // The environment of a run that sees only the folders of the faces.
    std::string fontsOf(const std::vector<std::string>& faces)
    {
        std::set<std::string> folders;
        for (const std::string& face : faces) {
            bool found = false;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(
                     "/usr/share/fonts",
                     std::filesystem::directory_options::skip_permission_denied)) {
                if (entry.path().filename() == face) {
                    folders.insert(entry.path().parent_path().string());
                    found = true;
                }
            }
            EXPECT_TRUE(found) << face << " is not installed: scripts/setup installs it";
        }
        std::string configuration = "<?xml version=\"1.0\"?>\n<fontconfig>\n";
        for (const std::string& folder : folders)
            configuration += "  <dir>" + folder + "</dir>\n";
        configuration += "  <cachedir>" + path("fontconfig-cache") + "</cachedir>\n</fontconfig>\n";
        const std::string file = path("fonts-" + std::to_string(++configurations_) + ".conf");
        writeFile(file, configuration);
        return "FONTCONFIG_FILE='" + file + "'";
    }

    // The file of each run, one for each of kHashSeeds.
    std::vector<std::string> rollUnderEveryHashSeed(const std::string& fonts,
                                                    const std::string& arguments)
    {
        std::vector<std::string> files;
        for (const std::string& seed : kHashSeeds) {
            const std::string file = "run-" + std::to_string(files.size()) + ".pdf";
            std::string environment = seed;
            environment += ' ';
            environment += fonts;
            EXPECT_EQ(roll(environment, arguments, file), 0) << seed;
            files.push_back(contentsOf(path(file)));
        }
        return files;
    }

    int configurations_ = 0;
};

// The cards' own texts are all drawn in the Liberation faces: a machine with more families embeds
// none of those, and the file is the same bytes there.
TEST_F(RepeatableOnAnyMachine, ASeededRunIsTheSameBytesWhateverTheHashSeedAndTheOtherFonts)
{
    const std::string arguments = "--clan Brujah --generation 9 --count 5 --seed lp";
    ASSERT_EQ(roll("QT_HASH_SEED=0 " + fontsOf(kCardFaces), arguments, "alone.pdf"), 0);
    const std::string alone = contentsOf(path("alone.pdf"));
    ASSERT_FALSE(alone.empty());
    std::vector<std::string> faces = readEmbeddedFonts(path("alone.pdf"));
    std::sort(faces.begin(), faces.end());
    EXPECT_EQ(faces, (std::vector<std::string>{"LiberationMono", "LiberationSans"}));

    const std::vector<std::string> besides =
        rollUnderEveryHashSeed(fontsOf(kFacesBesides), arguments);
    for (std::size_t run = 0; run < besides.size(); ++run)
        EXPECT_TRUE(besides[run] == alone) << "run " << run << ", " << kHashSeeds[run];
}

// Letters that only other families have (a chess king, an isolate the name closes itself) take
// faces of those: four faces with the code's, which random hash seeds would write in any of 24
// orders.
TEST_F(RepeatableOnAnyMachine, ANameInThreeFacesIsTheSameBytesWhateverTheHashSeed)
{
    writeFile(path("names.txt"), "Ada \u2654 \u2066Lo\u2069 Bianco\n");
    const std::vector<std::string> files = rollUnderEveryHashSeed(
        fontsOf(kFacesBesides),
        "--clan Brujah --generation 9 --seed lp --names '" + path("names.txt") + "'");
    EXPECT_EQ(readEmbeddedFonts(path("run-0.pdf")).size(), 4U);
    ASSERT_FALSE(files.front().empty());
    for (std::size_t run = 1; run < files.size(); ++run)
        EXPECT_TRUE(files[run] == files.front()) << "run " << run << ", " << kHashSeeds[run];
}

// The zone is Rome on purpose: a date written in local time would show 23:13:20 instead of
// 22:13:20.
TEST_F(RepeatablePdf, SourceDateEpochIsTheDateOfARunWithoutASeed)
{
    ASSERT_EQ(roll("SOURCE_DATE_EPOCH=1700000000 TZ=Europe/Rome", "--clan Tremere --generation 5",
                   "dated.pdf"),
              0);
    EXPECT_EQ(readPdfInfo(path("dated.pdf")).creationDate, "2023-11-14T22:13:20Z");
}

TEST_F(RepeatablePdf, WithoutSeedCodeOrSourceDateEpochTheDateIsNow)
{
    // The clock is read on both sides of the run, so the written date must fall between the two
    // readings, give or take a second.
    const std::time_t before = std::time(nullptr);
    ASSERT_EQ(roll("TZ=UTC", "--clan Ventrue --generation 6", "now.pdf"), 0);
    const std::time_t after = std::time(nullptr);
    std::tm parts{};
    const std::string date = readPdfInfo(path("now.pdf")).creationDate;
    // The literal Z in the pattern makes a date with any other zone suffix fail here.
    ASSERT_TRUE(strptime(date.c_str(), "%Y-%m-%dT%H:%M:%SZ", &parts)) << date;
    // timegm reads the parts as UTC; mktime would shift them by the zone of the machine running
    // the test.
    const std::time_t written = timegm(&parts);
    EXPECT_GE(written, before - 1) << date;
    EXPECT_LE(written, after + 1) << date;
}

TEST_F(RepeatablePdf, ASourceDateEpochThatIsNoWholeNumberIsRefused)
{
    // The last value is all digits, so it tests the size limit rather than the form. EXPECT_EQ
    // lets the loop go on to the remaining values after a failure.
    for (const char* value : {"x", "-5", "1.5", "99999999999999"})
        EXPECT_EQ(roll(std::string("SOURCE_DATE_EPOCH=") + value, "--clan Brujah --generation 9",
                       "refused.pdf"),
                  2)
            << value;
}

}  // namespace
}  // namespace crepomante::cli::test
