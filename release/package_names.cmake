# Read by CPack for each generator: the installer is kestrine-VERSION-setup.exe,
# the zip kestrine-VERSION-win32.zip.
if(CPACK_GENERATOR STREQUAL "NSIS")
  set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_NAME}-${CPACK_PACKAGE_VERSION}-setup")
  # The zip unpacks into a folder of its own; an installer has no such folder.
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
endif()
