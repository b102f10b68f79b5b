#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace crepomante::cli {

// A buffered writer on a file descriptor, for output that may run to hundreds of megabytes: bytes
// gather in one buffer and go out in large writes. A reader that goes away (EPIPE) is not an
// error but the end of the output; SIGPIPE must be ignored for the write to report it.
class OutputStream {
public:
    enum class State {
        Open,        // every byte so far was taken or is waiting in the buffer
        ReaderGone,  // the reading end was closed: nobody wants more output
        Failed,      // a write failed otherwise; error() tells how
    };

    explicit OutputStream(int fd, std::size_t bufferSize = std::size_t{256} * 1024);
    OutputStream(const OutputStream&) = delete;
    OutputStream& operator=(const OutputStream&) = delete;

    // Queues bytes, writing out the buffer when it fills. False once the stream is not Open;
    // later calls then do nothing.
    bool write(std::string_view bytes);

    // Writes out whatever is waiting. False when the stream is not Open.
    bool flush();

    State state() const { return state_; }
    int error() const { return error_; }  // the errno of a Failed write

private:
    bool writeOut(std::string_view bytes);

    int fd_;
    std::size_t capacity_;
    std::string buffer_;
    State state_ = State::Open;
    int error_ = 0;
};

}  // namespace crepomante::cli
