#pragma once

#include <QtGlobal>

#include <string>
#include <string_view>
#include <vector>

namespace crepomante {

// A feature that few sessions use lives in a module of its own, loaded on its first use, so that
// the program starts without the libraries it needs. Each module exports one function with C
// linkage; the module and the program come from one build, so they share their types.

// Where the module with this file name is looked for, first found first: beside the running
// program (as in the build tree), then in crepomante/ of the library folder installed beside the
// program's folder (lib/x86_64-linux-gnu/crepomante/ for /usr/bin). The install folders are
// relative to each other, so an installed tree may move as a whole.
std::vector<std::string> modulePlaces(std::string_view fileName);

// The first of those places that holds a file; empty when none does.
std::string findModule(std::string_view fileName);

// Loads the module at path and finds its entry. Nothing, with the reason in problem, when either
// fails. The module stays loaded to the end of the process, since what it made runs its code.
QFunctionPointer loadModuleEntry(const std::string& path, const char* entry, std::string& problem);

}  // namespace crepomante
