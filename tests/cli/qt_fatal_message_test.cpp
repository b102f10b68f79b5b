// A fatal message of Qt's, which would abort the roller with Qt's English words and a core, ends
// it with the roller's own line and status once the named temporary file is removed; every other
// message goes on to Qt's own handler. The roller's part runs in a child process, which it ends.
#include "cli/interruption.h"
#include "cli/output_file.h"
#include "modules/qt_fatal_message.h"
#include "tests/support/file_contents.h"

#include <gtest/gtest.h>

#include <QtGlobal>

#include <filesystem>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace crepomante::cli {
namespace {

namespace fs = std::filesystem;

TEST(QtFatalMessage, EndsTheRollerWithItsOwnLineAndStatusAndNoTemporaryFile)
{
    const fs::path folder = fs::temp_directory_path() / ("crqf-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path file = folder / "sheets";
    writeFile(file, "as it was\n");
    int error[2];
    ASSERT_EQ(::pipe(error), 0);

    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(error[1], STDERR_FILENO);
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        interruption::install();
        OutputFile output(file.string(), OutputFile::Temporary::Named);
        if (output.fd() < 0 || ::write(output.fd(), "new\n", 4) != 4 || namesIn(folder).size() != 2)
            ::_exit(3);  // no hidden file: nothing to test
        const QtFatalMessage fatal([] { return std::string("crepomante-roll: la riga\n"); }, 1,
                                   interruption::endNow);
        qWarning("a warning");
        qFatal("Qt's fatal words");
        ::_exit(4);
    }
    ::close(error[1]);
    std::string told;
    char chunk[4096];
    for (ssize_t got; (got = ::read(error[0], chunk, sizeof chunk)) > 0;)
        told.append(chunk, static_cast<std::size_t>(got));
    ::close(error[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);

    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(told, "a warning\ncrepomante-roll: la riga\n");
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"sheets"});
    EXPECT_EQ(contentsOf(file), "as it was\n");
    fs::remove_all(folder);
}

}  // namespace
}  // namespace crepomante::cli
