# nlohmann/json, the project's JSON library (Debian's nlohmann-json3-dev,
# header-only), as the target nlohmann_json::nlohmann_json.
#
# Natively through its CMake package. The Windows build must not see the
# host's /usr/include (its C library headers would shadow mingw-w64's), so
# there the target's include folder is a folder in the build tree holding
# one symbolic link, nlohmann -> /usr/include/nlohmann: the library's
# headers and nothing else, without a copy.
macro(kestrine_find_json)
  if(CMAKE_CROSSCOMPILING)
    find_path(KESTRINE_JSON_INCLUDE_DIR nlohmann/json.hpp
      PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    set(_kestrine_json_dir ${CMAKE_BINARY_DIR}/json-include)
    file(MAKE_DIRECTORY ${_kestrine_json_dir})
    file(CREATE_LINK ${KESTRINE_JSON_INCLUDE_DIR}/nlohmann ${_kestrine_json_dir}/nlohmann SYMBOLIC)
    add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
    set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
      INTERFACE_INCLUDE_DIRECTORIES ${_kestrine_json_dir})
  else()
    find_package(nlohmann_json 3 REQUIRED)
  endif()
endmacro()
