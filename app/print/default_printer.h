#pragma once

#include "app/print_module.h"

namespace crepomante {

// The module's work, as its entry promises (app/print_module.h): the print service's answer,
// then the page on the default printer through Qt's print support.
QString printOnDefaultPrinter(const PageDrawing& draw, const std::function<bool()>& programEnded,
                              QPageLayout& layout);

}  // namespace crepomante
