// The desktop program as it starts for a user, ending once its main menu has been drawn, so a
// whole-process timing of it is the program's start.

#include "app/run_program.h"
#include "app/screen_registry.h"
#include "report_first_frame.h"
#include "screens/main_menu_screen.h"

int main(int argc, char* argv[])
{
    return crepomante::runProgram(argc, argv, [](crepomante::ScreenRegistry& screens) {
        reportFirstFrame(screens.mainMenu());
    });
}
