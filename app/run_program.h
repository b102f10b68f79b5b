#pragma once

#include <functional>

namespace crepomante {

class ScreenRegistry;

// The desktop program from its start to its end: the application, the program's look and
// language, the six screens, the main menu shown, the event loop. Returns the exit status.
//
// `beforeStart`, when given, is handed the screens after they are set up and before the main
// menu shows; a build that watches the program's start (the start-up probe) hooks in there.
int runProgram(int& argc, char* argv[],
               const std::function<void(ScreenRegistry&)>& beforeStart = {});

}  // namespace crepomante
