# nlohmann/json, the project's JSON library: Debian's header-only package
# (nlohmann-json3-dev), as the target kestrine::nlohmann_json.
#
# Natively its own CMake package is found. The cross build must not search the
# host's include folder as a whole (its C library headers would shadow the
# cross compiler's), so it gets an INTERFACE target that adds the folder
# holding nlohmann/ only, and nothing else of /usr/include.
if(TARGET kestrine::nlohmann_json)
  return()
endif()

if(CMAKE_CROSSCOMPILING)
  find_path(KESTRINE_NLOHMANN_JSON_DIR nlohmann/json.hpp
    PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  add_library(kestrine_nlohmann_json INTERFACE)
  # The folder holds other host headers too: a private copy of the link to
  # nlohmann/ alone keeps them out of the cross build's search path.
  set(only_json ${CMAKE_BINARY_DIR}/nlohmann-json-include)
  file(MAKE_DIRECTORY ${only_json})
  file(CREATE_LINK ${KESTRINE_NLOHMANN_JSON_DIR}/nlohmann ${only_json}/nlohmann SYMBOLIC)
  target_include_directories(kestrine_nlohmann_json SYSTEM INTERFACE ${only_json})
  add_library(kestrine::nlohmann_json ALIAS kestrine_nlohmann_json)
else()
  find_package(nlohmann_json 3.10 REQUIRED)
  add_library(kestrine_nlohmann_json INTERFACE)
  target_link_libraries(kestrine_nlohmann_json INTERFACE nlohmann_json::nlohmann_json)
  add_library(kestrine::nlohmann_json ALIAS kestrine_nlohmann_json)
endif()
