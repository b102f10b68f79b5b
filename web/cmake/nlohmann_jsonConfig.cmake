# nlohmann/json for the web build: the copy of its headers alone that web/web_toolchain.cmake
# made, as the same target the system's package names.
if(NOT TARGET nlohmann_json::nlohmann_json)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${CREPOMANTE_NLOHMANN_ONLY}")
endif()
