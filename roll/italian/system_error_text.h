#pragma once

#include <string>

namespace crepomante::roll::italian {

// The system's reason for a failure (an errno value), in Italian whatever the locale: every
// message of the roller is Italian to its end, and strerror speaks the locale's language, which
// is English where no Italian catalogue is installed. A value the table does not know is
// "errore di sistema N".
std::string systemErrorText(int error);

}  // namespace crepomante::roll::italian
