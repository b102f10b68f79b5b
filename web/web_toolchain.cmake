# What the web build needs before the libraries are configured, included by the top CMakeLists
# when CREPOMANTE_WEB is on.
if(NOT EMSCRIPTEN)
  message(FATAL_ERROR "CREPOMANTE_WEB needs emscripten's toolchain: build it with scripts/build-web")
endif()

# nlohmann/json is a header-only library of the build machine, but its package points at
# /usr/include, whose C library headers would then come before emscripten's own and break the
# build. Its headers alone are copied into a folder of their own, and forms/ finds the package
# there (web/cmake/nlohmann_jsonConfig.cmake).
find_path(CREPOMANTE_NLOHMANN_HEADERS nlohmann/json.hpp
  PATHS /usr/include /usr/local/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(CREPOMANTE_NLOHMANN_ONLY ${CMAKE_BINARY_DIR}/nlohmann-only)
file(COPY ${CREPOMANTE_NLOHMANN_HEADERS}/nlohmann DESTINATION ${CREPOMANTE_NLOHMANN_ONLY})
set(nlohmann_json_DIR ${CMAKE_CURRENT_LIST_DIR}/cmake CACHE PATH
    "nlohmann/json's headers alone, for the web build" FORCE)


# The page is sent whole to every phone that opens it: its code is optimised across the libraries.
add_compile_options(-flto)
add_link_options(-flto)
