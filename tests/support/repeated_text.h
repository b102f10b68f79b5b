#pragma once

#include <string>
#include <string_view>

namespace crepomante {

// The text written `times` times over: long and hostile texts for the tests' tables.
inline std::string repeated(std::string_view text, int times)
{
    std::string whole;
    whole.reserve(text.size() * static_cast<std::size_t>(times > 0 ? times : 0));
    for (int i = 0; i < times; ++i)
        whole += text;
    return whole;
}

}  // namespace crepomante
