/*
 * Saves a written form to a file, runs a Python script on it through a shell pipe and parses the
 * JSON the script prints, with a mode word telling csv from markdown.
 */
#include "tests/forms/read_back.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include <unistd.h>

namespace crepomante::forms::test {
namespace {

nlohmann::json readBack(const std::string& mode, std::string_view written)
{
    // Tests run in parallel processes: each writes a file of its own.
    const std::filesystem::path file = std::filesystem::path(testing::TempDir()) /
                                       ("written_form_" + std::to_string(getpid()) + "." + mode);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // parser opens it.
    std::ofstream(file, std::ios::binary)
        .write(written.data(), static_cast<std::streamsize>(written.size()));
    std::string command = std::string(CREPOMANTE_PYTHON) + " " + CREPOMANTE_READ_BACK + " " + mode;
    if (mode == "markdown")
        command += std::string(" ") + CREPOMANTE_CMARK;
    command += " '" + file.string() + "'";

    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
        out.append(buffer, n);
    std::filesystem::remove(file);
    // No output would make the JSON parser throw; the failure is recorded instead, and the empty
    // array stops callers at their check of the size.
    if (out.empty()) {
        ADD_FAILURE() << "the " << mode << " parser read nothing back";
        return nlohmann::json::array();
    }
    return nlohmann::json::parse(out);
}

}  // namespace

nlohmann::json csvReadBack(std::string_view written)
{
    return readBack("csv", written);
}

nlohmann::json markdownReadBack(std::string_view written)
{
    return readBack("markdown", written);
}

}  // namespace crepomante::forms::test
