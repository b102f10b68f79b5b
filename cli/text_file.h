#pragma once

#include "roll/text_source.h"

#include <cstddef>
#include <memory>
#include <string>

namespace crepomante::cli {

// A text that the roller reads: a file, or standard input for "-", as most tools take it.
class FileSource final : public roll::TextSource {
public:
    // Opens it; nothing, with the system's reason in error, when it cannot be.
    static std::unique_ptr<FileSource> open(const std::string& path, int& error);
    ~FileSource() override;
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    Read read(std::span<char> buffer) override;

private:
    FileSource(int fd, bool owned)
        : fd_(fd)
        , owned_(owned)
    {}

    int fd_;
    bool owned_;
};

struct FileText {
    std::string text;  // at most the limit's bytes
    int error = 0;     // the system's reason when it could not be read
};

// The start of a file's text, up to limit bytes: a caller that must refuse a larger file asks for
// one byte more than it takes.
FileText readFileText(const std::string& path, std::size_t limit);

}  // namespace crepomante::cli
