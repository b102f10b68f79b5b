// The yardstick for the program's start: a minimal Qt Widgets program that shows one empty window
// and ends as soon as that window has been drawn.

#include "report_first_frame.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(376, 315);
    reportFirstFrame(window);
    window.show();
    return QApplication::exec();
}
