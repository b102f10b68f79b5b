#pragma once

// A file's whole contents, for a test that checks what a run wrote or left.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace crepomante {

// The file's bytes as they are; empty when it cannot be read.
inline std::string contentsOf(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace crepomante
