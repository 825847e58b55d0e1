# Fails when the program EXE (unstripped) holds the C++ library's streams or
# locales, its name demangler, or the C library's printf: the window formats
# its numbers and messages with plain functions and stays small. Fails too
# when EXE, stripped as the release strips it, is larger than MAX_BYTES; the
# stripped copy is written to STRIPPED.
#   cmake -DNM=nm -DSTRIP=strip -DEXE=kestrine.exe -DSTRIPPED=copy.exe -DMAX_BYTES=N -P check_lean_program.cmake
foreach(variable NM STRIP EXE STRIPPED MAX_BYTES)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "check_lean_program.cmake needs -D${variable}=...")
  endif()
endforeach()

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

# The size a user downloads: the release strips the programs (CPack's
# CPACK_STRIP_FILES runs the same strip with no options).
execute_process(COMMAND ${STRIP} -o ${STRIPPED} ${EXE} RESULT_VARIABLE status ERROR_VARIABLE error)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cannot strip a copy of ${EXE} into ${STRIPPED}: ${error}")
endif()
file(SIZE ${STRIPPED} size)
get_filename_component(name ${EXE} NAME)
if(size GREATER MAX_BYTES)
  message(FATAL_ERROR "${name} is ${size} bytes stripped, over its bound of ${MAX_BYTES} bytes. "
                      "What takes the room: ${NM} --size-sort -S -C ${EXE}; "
                      "code whose speed does not matter is compiled for size (kestrine_compile_for_size, "
                      "cmake/KestrineBuild.cmake).")
endif()
message(STATUS "${name}: ${size} bytes stripped (bound: ${MAX_BYTES})")
