#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace crepomante::codes {

// A list of texts kept as one run of bytes, each entry ended by a zero byte, and read into views
// at its first use. A table of views would be 8 bytes an entry of constant data: in the page's
// module, which a phone downloads whole, the name and hook lists' tables took 7 KB gzipped, as
// much as their English texts. The list of views that the run is packed from is only read while
// compiling, so it never reaches a program.
template <std::size_t N>
consteval std::size_t packedSize(const std::array<std::string_view, N>& list)
{
    std::size_t size = 0;
    for (const std::string_view text : list)
        size += text.size() + 1;
    return size;
}

template <std::size_t Bytes, std::size_t N>
consteval std::array<char, Bytes> packed(const std::array<std::string_view, N>& list)
{
    std::array<char, Bytes> bytes{};
    std::size_t at = 0;
    for (const std::string_view text : list) {
        for (const char c : text)
            bytes[at++] = c;
        bytes[at++] = '\0';
    }
    return bytes;
}

// The run's entries as views into it; called once for each list, as its views are first asked
// for (a function-local static), and never at compile time, so that the views are not constant
// data again.
template <std::size_t N, std::size_t Bytes>
std::array<std::string_view, N> unpacked(const std::array<char, Bytes>& bytes)
{
    std::array<std::string_view, N> views;
    const char* at = bytes.data();
    for (std::string_view& view : views) {
        view = std::string_view(at);
        at += view.size() + 1;
    }
    return views;
}

}  // namespace crepomante::codes
