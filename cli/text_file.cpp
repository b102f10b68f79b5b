/*
 * Reads bytes from a path or standard input through POSIX descriptors, and gathers the start of
 * such a source into one string, piece by piece, until the limit, the end or an error.
 */
#include "cli/text_file.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace crepomante::cli {

std::unique_ptr<FileSource> FileSource::open(const std::string& path, int& error)
{
    // Standard input is borrowed: not owned, so the destructor leaves it open.
    if (path == "-")
        return std::unique_ptr<FileSource>(new FileSource(STDIN_FILENO, false));
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return nullptr;
    }
    return std::unique_ptr<FileSource>(new FileSource(fd, true));
}

FileSource::~FileSource()
{
    if (owned_)
        ::close(fd_);
}

FileSource::Read FileSource::read(std::span<char> buffer)
{
    // A signal can interrupt the call before any byte arrives; only that failure is retried.
    for (;;) {
        const ssize_t bytes = ::read(fd_, buffer.data(), buffer.size());
        if (bytes >= 0)
            return {static_cast<std::size_t>(bytes), 0};
        if (errno != EINTR)
            return {0, errno};
    }
}

FileText readFileText(const std::string& path, std::size_t limit)
{
    FileText file;
    const std::unique_ptr<FileSource> source = FileSource::open(path, file.error);
    if (!source)
        return file;
    constexpr std::size_t kPiece = 64 * 1024;
    while (file.text.size() < limit) {
        const std::size_t old = file.text.size();
        // With a limit of 100000, full reads ask for 65536 bytes, then 34464; the resize after the
        // read drops what a short one left unfilled.
        file.text.resize(old + std::min(kPiece, limit - old));
        const roll::TextSource::Read read =
            source->read({file.text.data() + old, file.text.size() - old});
        file.text.resize(old + read.bytes);
        // Bytes gathered before a failure stay in text beside the error.
        if (read.error != 0) {
            file.error = read.error;
            return file;
        }
        if (read.bytes == 0)
            break;
    }
    return file;
}

}  // namespace crepomante::cli
