#pragma once

class QWidget;

namespace crepomante {

// What the program asks of the system beyond its own windows. The desktop program uses the real
// one; tests count beeps, see the end of the program and capture the printed page.
class Platform {
public:
    virtual ~Platform() = default;

    virtual void beep() = 0;

    // Ends the program at once: every window goes, nothing is asked or saved.
    virtual void endProgram() = 0;

    // Prints the current image of the page's client area as one page on the default printer.
    // A failure is told to the user here, with the offer to keep the same page as a PDF file.
    virtual void printPage(QWidget& page) = 0;
};

}  // namespace crepomante
