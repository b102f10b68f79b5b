/*
 * Gathers small writes in a buffer and sends them on, repeating a write until the descriptor has
 * taken every byte or fails. The first failure moves the state away from Open for good. Bytes
 * still waiting at the end go out only through flush().
 */
#include "cli/output_stream.h"

#include <cerrno>
#include <unistd.h>

namespace crepomante::cli {

OutputStream::OutputStream(int fd, std::size_t bufferSize)
    : fd_(fd)
    , capacity_(bufferSize)
{
    buffer_.reserve(capacity_);
}

bool OutputStream::write(std::string_view bytes)
{
    if (state_ != State::Open)
        return false;
    // With a capacity of 10 and 8 bytes waiting, 5 more flush the 8 and are then buffered, while
    // 10 go straight out after them, so the order holds.
    if (buffer_.size() + bytes.size() > capacity_) {
        if (!flush())
            return false;
        if (bytes.size() >= capacity_)
            return writeOut(bytes);
    }
    buffer_.append(bytes);
    return true;
}

bool OutputStream::flush()
{
    if (state_ != State::Open)
        return false;
    const bool written = writeOut(buffer_);
    buffer_.clear();
    return written;
}

bool OutputStream::writeOut(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            state_ = errno == EPIPE ? State::ReaderGone : State::Failed;
            error_ = errno;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace crepomante::cli
