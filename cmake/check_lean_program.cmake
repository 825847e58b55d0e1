# Fails when the program EXE (unstripped) holds the C++ library's streams or
# locales, its name demangler, or the C library's printf: the window formats
# its numbers and messages with plain functions and stays small.
#   cmake -DNM=nm -DEXE=kestrine.exe -P check_lean_program.cmake
execute_process(COMMAND ${NM} -C ${EXE} OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cannot list the symbols of ${EXE}")
endif()
foreach(pattern basic_ostream basic_istream "std::locale::" ios_base __cxa_demangle __mingw_pformat __mingw_wpformat)
  string(FIND "${symbols}" "${pattern}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "${EXE} links ${pattern}: something the window links brought it in")
  endif()
endforeach()
