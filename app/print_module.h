#pragma once

#include <functional>

class QPageLayout;
class QPaintDevice;
class QString;

namespace crepomante {

// Printing lives in a module of its own (app/print/), loaded on the first print, so that the
// program starts without Qt's print support and what that loads. QtPlatform finds it where
// modules/module_loading.h says.

// The module's file name, and the one function it exports, with C linkage so that its name is
// this text.
inline constexpr char kPrintModuleFileName[] = "crepomante-print.so";
inline constexpr char kPrintModuleEntry[] = "crepomante_print_on_default_printer";

// Draws the page on a paged device, whose painter starts at the top-left corner of the printable
// area, at the device's resolution in dots per inch; false when the device cannot begin or end
// the page. The program draws its own pages: the module holds none of its screens.
using PageDrawing = std::function<bool(QPaintDevice& device, int resolution)>;

// Asks the print service about the default printer, with a bound, and sends it the page. The
// program's windows go on painting meanwhile; once the service has answered, programEnded is
// asked, and when it is true nothing more is done. failure is left empty when the page went (or
// the program ended), else it says why not, one Italian sentence for the user. layout becomes
// the printer's paper and printable area once a printer is set up.
using PrintModuleEntry = void (*)(const PageDrawing& draw,
                                  const std::function<bool()>& programEnded, QPageLayout& layout,
                                  QString& failure);

}  // namespace crepomante
