#pragma once

#include <string>

namespace crepomante::cli {

// The file that --output names, written whole or left as it was. When it is a regular file, or
// none is there yet, the bytes go into a new temporary file in its folder, which takes its place
// (by rename, which no reader sees half done) only once every byte is on the disk; until then,
// and whenever the run fails or a signal ends it, the old file stays exactly as it was and the
// temporary file is removed. Of two rollers writing the same file, the one that ends last
// leaves its whole output there. A symbolic link is followed: the file it points to is
// replaced, and the link stays.
//
// Anything else (a FIFO, a terminal, /dev/null, /dev/stdout) cannot be replaced and is not
// stored: it is written directly, as a stream.
class OutputFile {
public:
    // Opens the output; on failure fd() is -1 and error() says why.
    explicit OutputFile(const std::string& path);
    ~OutputFile();  // removes the temporary file unless it was put in place
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    int fd() const { return fd_; }
    int error() const { return error_; }  // an errno value, 0 when all went well

    // Once everything was written: syncs the file to the disk and puts it in FILE's place.
    // False, with error() set and FILE as it was, when that fails.
    bool commit();

private:
    bool openTemporary(const std::string& target);
    bool fail();  // keeps errno as error() and returns false
    void removeTemporary();

    int fd_ = -1;
    int error_ = 0;
    std::string target_;     // the file to replace; empty when written directly
    std::string temporary_;  // empty when there is none (any more)
};

}  // namespace crepomante::cli
