#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace crepomante::roll {

// Where a text comes from, a piece at a time: a file, standard input, a text in memory.
class TextSource {
public:
    struct Read {
        std::size_t bytes = 0;  // 0 at the end of the text
        int error = 0;          // the system's reason (an errno value) when the read failed
    };

    virtual ~TextSource() = default;

    // Fills the start of buffer with the text's next bytes.
    virtual Read read(std::span<char> buffer) = 0;
};

// A text that is all in memory already, as a page has it; it must outlive the source.
class StringSource final : public TextSource {
public:
    explicit StringSource(std::string_view text)
        : rest_(text)
    {}

    Read read(std::span<char> buffer) override
    {
        const std::size_t bytes = std::min(buffer.size(), rest_.size());
        rest_.copy(buffer.data(), bytes);
        rest_.remove_prefix(bytes);
        return {bytes, 0};
    }

private:
    std::string_view rest_;
};

}  // namespace crepomante::roll
