# Helpers shared by the project's CMake files.

# Generates a header of code page 936 texts from a UTF-8 table (see
# scripts/gen_cp936_header.py) and adds it to TARGET.
function(kestrine_cp936_header TARGET INPUT OUTPUT NAMESPACE)
  set(in ${CMAKE_CURRENT_SOURCE_DIR}/${INPUT})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${OUTPUT})
  set(gen ${PROJECT_SOURCE_DIR}/scripts/gen_cp936_header.py)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${Python3_EXECUTABLE} ${gen} ${in} ${out} ${NAMESPACE}
    DEPENDS ${in} ${gen}
    COMMENT "Generating ${OUTPUT} (code page 936)")
  target_sources(${TARGET} PRIVATE ${out})
endfunction()

# GoogleTest: Debian's package natively; built from its source with the cross
# compiler for Windows, so that the shipped code is what the tests run.
macro(kestrine_find_gtest)
  if(CMAKE_CROSSCOMPILING)
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    if(NOT TARGET GTest::gtest_main)
      add_library(GTest::gtest ALIAS gtest)
      add_library(GTest::gtest_main ALIAS gtest_main)
    endif()
  else()
    find_package(GTest REQUIRED)
  endif()
endmacro()

# A GoogleTest program run by CTest (under Wine when cross-compiled).
#   kestrine_add_gtest(NAME SOURCES a.cpp ... LIBS lib ... [LABELS l ...] [PORTABLE])
# PORTABLE tests (no resources, no windows) are, in the Windows build, also
# linked together into one program, portable_tests, which CTest runs in their
# place: every program started under Wine costs Wine's process start-up.
function(kestrine_add_gtest NAME)
  cmake_parse_arguments(T "PORTABLE" "" "SOURCES;LIBS;LABELS" ${ARGN})
  if(T_PORTABLE AND CMAKE_CROSSCOMPILING)
    add_library(${NAME}_objects OBJECT ${T_SOURCES})
    target_link_libraries(${NAME}_objects PUBLIC ${T_LIBS} GTest::gtest)
    add_executable(${NAME} $<TARGET_OBJECTS:${NAME}_objects>)
    target_link_libraries(${NAME} PRIVATE ${NAME}_objects GTest::gtest_main)
    set_property(GLOBAL APPEND PROPERTY KESTRINE_PORTABLE_TESTS ${NAME}_objects)
    return()
  endif()
  add_executable(${NAME} ${T_SOURCES})
  target_link_libraries(${NAME} PRIVATE ${T_LIBS} GTest::gtest_main)
  add_test(NAME ${NAME} COMMAND ${NAME})
  if(T_LABELS)
    set_tests_properties(${NAME} PROPERTIES LABELS "${T_LABELS}")
  endif()
endfunction()

# The one program of all PORTABLE tests in the Windows build (see above).
function(kestrine_add_portable_tests)
  get_property(objects GLOBAL PROPERTY KESTRINE_PORTABLE_TESTS)
  if(NOT objects)
    return()
  endif()
  set(sources)
  foreach(lib IN LISTS objects)
    list(APPEND sources $<TARGET_OBJECTS:${lib}>)
  endforeach()
  add_executable(portable_tests ${sources})
  target_link_libraries(portable_tests PRIVATE ${objects} GTest::gtest_main)
  add_test(NAME portable_tests COMMAND portable_tests)
  set_tests_properties(portable_tests PROPERTIES LABELS portable TIMEOUT 900)
endfunction()

# Compiles the string literals of the given sources (written in UTF-8) to
# code page 936 bytes. Only for sources that gcc compiles: clang has no such
# option.
function(kestrine_gbk_literals)
  set_property(SOURCE ${ARGN} DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    APPEND PROPERTY COMPILE_OPTIONS "-fexec-charset=GBK")
endfunction()

# Compiles code whose speed does not matter for size (-Os) in the Windows
# build, which ships kestrine.exe under a bound on its size
# (app/CMakeLists.txt): at -O2 the compiler inlines and unrolls the building
# of strings, the wording of messages and the handling of windows into many
# copies, and -Os on the code that calls this takes about 15% off the
# program. Code that passes over the text (the engine, the text
# transformations and conversions, the C scanner and matcher, lines and
# columns) keeps -O2, and so does the native build, where the benchmarks run.
#   kestrine_compile_for_size(TARGETS target ... [EXCEPT a.cpp ...])
#   kestrine_compile_for_size(SOURCES a.cpp ...)
# TARGETS: every source of the targets but those named after EXCEPT; SOURCES:
# sources of the calling directory. Debug builds keep their -O0.
#
# Two other ways to shrink it do little with this toolchain: --gc-sections
# keeps nearly everything (the i386pe linker script keeps all of .eh_frame,
# which refers to every function), and link-time optimisation saves less than
# -Os at -O2 and makes mingw-w64's gcc 12 fail with an internal compiler error
# at -Os.
function(kestrine_compile_for_size)
  cmake_parse_arguments(S "" "" "TARGETS;EXCEPT;SOURCES" ${ARGN})
  if(NOT WIN32)
    return()
  endif()
  set(sources ${S_SOURCES})
  foreach(target IN LISTS S_TARGETS)
    get_target_property(target_sources ${target} SOURCES)
    list(APPEND sources ${target_sources})
  endforeach()
  if(S_EXCEPT)
    list(REMOVE_ITEM sources ${S_EXCEPT})
  endif()
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  set_property(SOURCE ${sources} DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
               APPEND PROPERTY COMPILE_OPTIONS $<$<NOT:$<CONFIG:Debug>>:-Os>)
endfunction()
