# What every build of a release carries, read from the files that state it:
# the copyright line from LICENSE, for --version and the packages. The version
# is the project's VERSION alone.
#
# Builds are reproducible: no build path reaches a program (a file name in an
# assertion or in debug information is made relative), and where
# SOURCE_DATE_EPOCH is set (tests/packages.sh sets it from the commit's date)
# the MinGW linker and CPack take their times from it.

file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE GAMREC_COPYRIGHT REGEX "^Copyright \\(c\\) " LIMIT_COUNT 1)
string(REGEX REPLACE "^Copyright \\(c\\) " "" GAMREC_COPYRIGHT "${GAMREC_COPYRIGHT}")
if(NOT GAMREC_COPYRIGHT)
  message(FATAL_ERROR "LICENSE holds no line 'Copyright (c) YEAR HOLDER'")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)

add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/= -ffile-prefix-map=${PROJECT_BINARY_DIR}/=)
