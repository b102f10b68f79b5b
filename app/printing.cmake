# The real platform: Qt's beep and end of program, printing on the default printer through CUPS,
# and the PDF file offered when that fails. Included where crepomante_app_core is defined.
find_package(Cups REQUIRED GLOBAL)
target_sources(crepomante_app_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/page_printer.cpp ${CMAKE_CURRENT_LIST_DIR}/page_printer.h
  ${CMAKE_CURRENT_LIST_DIR}/print_failure_prompt.cpp ${CMAKE_CURRENT_LIST_DIR}/print_failure_prompt.h
  ${CMAKE_CURRENT_LIST_DIR}/print_service.cpp ${CMAKE_CURRENT_LIST_DIR}/print_service.h
  ${CMAKE_CURRENT_LIST_DIR}/qt_platform.cpp ${CMAKE_CURRENT_LIST_DIR}/qt_platform.h
)
# Only the headers of the CUPS client library: the library itself is opened on the first print.
target_include_directories(crepomante_app_core PRIVATE ${CUPS_INCLUDE_DIRS})
target_link_libraries(crepomante_app_core PUBLIC Qt6::PrintSupport)
