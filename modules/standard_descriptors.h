#pragma once

namespace crepomante {

// Opens on /dev/null each of the descriptors 0 to 2 that the program was started without, so
// that no file or socket of its own (an output file, a PDF offered when printing fails, the
// display's connection) takes one of them and receives what is written to standard output or
// error. Both programs call it first thing.
void openClosedStandardDescriptors();

}  // namespace crepomante
