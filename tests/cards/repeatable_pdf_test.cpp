// A PDF of cards repeats: with --seed or --code two runs give the same bytes, whenever and in
// whatever time zone they run, and SOURCE_DATE_EPOCH sets the date the file carries.
#include "tests/cards/pdf_reading.h"
#include "tests/support/file_contents.h"
#include "tests/support/named_rows.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <unistd.h>

namespace crepomante::cli::test {
namespace {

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
        const std::string command = "env -u SOURCE_DATE_EPOCH " + environment + " '" +
                                    CREPOMANTE_ROLL_PATH + "' " + arguments +
                                    " --format pdf --output '" + path(file) + "' 2>/dev/null";
        const int status = std::system(command.c_str());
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

TEST_F(RepeatablePdf, SourceDateEpochIsTheDateOfARunWithoutASeed)
{
    ASSERT_EQ(roll("SOURCE_DATE_EPOCH=1700000000 TZ=Europe/Rome", "--clan Tremere --generation 5",
                   "dated.pdf"),
              0);
    EXPECT_EQ(readPdfInfo(path("dated.pdf")).creationDate, "2023-11-14T22:13:20Z");
}

TEST_F(RepeatablePdf, WithoutSeedCodeOrSourceDateEpochTheDateIsNow)
{
    const std::time_t before = std::time(nullptr);
    ASSERT_EQ(roll("TZ=UTC", "--clan Ventrue --generation 6", "now.pdf"), 0);
    const std::time_t after = std::time(nullptr);
    std::tm parts{};
    const std::string date = readPdfInfo(path("now.pdf")).creationDate;
    ASSERT_TRUE(strptime(date.c_str(), "%Y-%m-%dT%H:%M:%SZ", &parts)) << date;
    const std::time_t written = timegm(&parts);
    EXPECT_GE(written, before - 1) << date;
    EXPECT_LE(written, after + 1) << date;
}

TEST_F(RepeatablePdf, ASourceDateEpochThatIsNoWholeNumberIsRefused)
{
    for (const char* value : {"x", "-5", "1.5", "99999999999999"})
        EXPECT_EQ(roll(std::string("SOURCE_DATE_EPOCH=") + value, "--clan Brujah --generation 9",
                       "refused.pdf"),
                  2)
            << value;
}

}  // namespace
}  // namespace crepomante::cli::test
