#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace crepomante::cli::test {

// A file that holds the given bytes for as long as the object lives; tests run in parallel
// processes, so each process and each file has a name of its own.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& contents)
    {
        static std::atomic<int> made = 0;
        path_ = (std::filesystem::path(testing::TempDir()) /
                 ("roller_" + std::to_string(getpid()) + "_" + std::to_string(made++) + ".txt"))
                    .string();
        std::ofstream(path_, std::ios::binary)
            .write(contents.data(), static_cast<std::streamsize>(contents.size()));
    }
    ~TemporaryFile() { std::filesystem::remove(path_); }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace crepomante::cli::test
