// The roller short of memory or of descriptors, each limit set in its child before it starts:
// one Italian line and status 1, as every other failure, never std::bad_alloc or Qt's English
// with status 134 and a core; and an --output file left as it was, no temporary file beside it.
#include "tests/cli/roller_process.h"
#include "tests/cli/temporary_file.h"
#include "tests/support/file_contents.h"
#include "tests/support/named_rows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/resource.h>
#include <unistd.h>

namespace crepomante::cli::test {
namespace {

namespace fs = std::filesystem;

// The dev build's roller needs about 75 MB of address space to load Qt's widgets for the cards
// and about 115 MB to write a page of them; its text forms start in about 55 MB. A names file of
// 8 MiB takes some hundreds of MB to read.
constexpr long kRoomForCardsToStart = 95L << 20;
constexpr long kRoomForText = 100L << 20;

enum class Output { File, Pipe };

struct Shortage {
    const char* name;
    int resource;
    long value;
    std::vector<std::string> arguments;
    Output output;
    bool bigNamesFile;
    const char* told;  // the line, without the roller's name and the file's
    bool aboutFile;    // whether the line names the file first
};

void PrintTo(const Shortage& row, std::ostream* os)
{
    *os << row.name;
}

const std::vector<std::string> kCards = {"--clan", "tutti", "--generation", "8-12", "--count", "40",
                                         "--seed", "x",     "--format",     "pdf"};
const std::vector<std::string> kText = {"--clan",  "tutti", "--generation", "8-12",
                                        "--count", "4",     "--seed",       "x"};

constexpr char kOutOfMemory[] = "memoria esaurita";
constexpr char kCardsWithoutDescriptors[] =
    "le schede in PDF non si possono disegnare: troppi file aperti";

// Running out of memory is the run's own trouble, told without the file. Out of descriptors, the
// output cannot be opened (4 leaves room for the libraries to load one by one, and for nothing
// else) or it can, and the cards cannot start.
// clang-format off
const Shortage kShortages[] = {
    {"CardsIntoAFileWithoutMemory", RLIMIT_AS, kRoomForCardsToStart, kCards, Output::File, false,
     kOutOfMemory, false},
    {"CardsDownAPipeWithoutMemory", RLIMIT_AS, kRoomForCardsToStart, kCards, Output::Pipe, false,
     kOutOfMemory, false},
    {"NamesFileLargerThanMemory", RLIMIT_AS, kRoomForText, kText, Output::File, true,
     kOutOfMemory, false},
    {"CardsIntoAFileWithoutDescriptors", RLIMIT_NOFILE, 10, kCards, Output::File, false,
     kCardsWithoutDescriptors, true},
    {"CardsDownAPipeWithoutDescriptors", RLIMIT_NOFILE, 6, kCards, Output::Pipe, false,
     kCardsWithoutDescriptors, false},
    {"TextIntoAFileWithoutDescriptors", RLIMIT_NOFILE, 4, kText, Output::File, false,
     "troppi file aperti", true},
};
// clang-format on

int folders = 0;

class ShortOfResources : public testing::TestWithParam<Shortage> {
protected:
    void SetUp() override
    {
#if defined(__SANITIZE_ADDRESS__)
        if (GetParam().resource == RLIMIT_AS)
            GTEST_SKIP() << "AddressSanitizer reserves far more address space than any limit";
        // With one descriptor free, UndefinedBehaviorSanitizer cannot read the process's memory
        // map to check an object's type, and reports every virtual call.
        if (GetParam().resource == RLIMIT_NOFILE && GetParam().value <= 4)
            GTEST_SKIP() << "the sanitizers' runtime needs descriptors of its own";
#endif
        fs::create_directories(folder_);
        writeFile(file_, "as it was\n");
    }
    void TearDown() override
    {
        fs::remove_all(folder_);
    }

    const fs::path folder_ = fs::temp_directory_path() / ("crsr-" + std::to_string(::getpid()) +
                                                          "-" + std::to_string(++folders));
    const fs::path file_ = folder_ / "sheets";
};

TEST_P(ShortOfResources, EndsWithOneItalianLineAndLeavesTheFileAsItWas)
{
    const Shortage& shortage = GetParam();
    std::vector<std::string> arguments = shortage.arguments;
    std::optional<TemporaryFile> names;
    if (shortage.bigNamesFile) {
        std::string text;
        for (long i = 0; text.size() < (8u << 20); ++i)
            text += "Nome" + std::to_string(i) + " Cognome" + std::to_string(i) + "\n";
        names.emplace(text);
        arguments.insert(arguments.end(), {"--names", names->path()});
    }
    if (shortage.output == Output::File)
        arguments.insert(arguments.end(), {"--output", file_.string()});

    const RollerRun run = runRollerWithLimit(arguments, shortage.resource, shortage.value);
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.exitStatus, 1) << run.err;
    const std::string about = shortage.aboutFile ? "\"" + file_.string() + "\": " : "";
    EXPECT_EQ(run.err, "crepomante-roll: " + about + shortage.told + "\n");
    EXPECT_EQ(namesIn(folder_), std::vector<std::string>{"sheets"});
    EXPECT_EQ(contentsOf(file_), "as it was\n");
}

INSTANTIATE_TEST_SUITE_P(Roller, ShortOfResources, testing::ValuesIn(kShortages), rowName);

}  // namespace
}  // namespace crepomante::cli::test
