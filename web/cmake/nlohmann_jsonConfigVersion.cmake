# The version of the copied headers, read from them, so that forms/ can ask for version 3.
file(STRINGS "${CREPOMANTE_NLOHMANN_ONLY}/nlohmann/detail/abi_macros.hpp" version_lines
     REGEX "#define NLOHMANN_JSON_VERSION_(MAJOR|MINOR|PATCH) [0-9]+")
foreach(part MAJOR MINOR PATCH)
  string(REGEX REPLACE ".*#define NLOHMANN_JSON_VERSION_${part} ([0-9]+).*" "\\1" ${part}
         "${version_lines}")
endforeach()
set(PACKAGE_VERSION "${MAJOR}.${MINOR}.${PATCH}")
if(PACKAGE_FIND_VERSION_MAJOR AND NOT PACKAGE_FIND_VERSION_MAJOR STREQUAL MAJOR)
  set(PACKAGE_VERSION_COMPATIBLE FALSE)
else()
  set(PACKAGE_VERSION_COMPATIBLE TRUE)
  if(PACKAGE_FIND_VERSION STREQUAL PACKAGE_VERSION)
    set(PACKAGE_VERSION_EXACT TRUE)
  endif()
endif()
