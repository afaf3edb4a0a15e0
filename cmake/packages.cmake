# What `cmake --install` puts where, and the packages `cpack` makes of it: a
# Debian package on Linux, a zip on Windows. Two builds of one commit give the
# same packages byte for byte when SOURCE_DATE_EPOCH gives both one time, and
# TZ=UTC (see tests/packages.sh).
include(GNUInstallDirs)
file(GLOB GAMREC_EXAMPLES ${PROJECT_SOURCE_DIR}/examples/*.sum ${PROJECT_SOURCE_DIR}/examples/*.answers
     ${PROJECT_SOURCE_DIR}/examples/*.h)
set(GAMREC_MAINTAINER "gamrec developers <gamrec@example.org>")

# The man page with this version in its heading.
configure_file(man/gamrec.1 ${CMAKE_BINARY_DIR}/gamrec.1 @ONLY)

if(WIN32)
  # One folder: the program, its manual as a text page, the README and the
  # examples beside it.
  install(TARGETS gamrec RUNTIME DESTINATION .)
  install(FILES README.md NEWS LICENSE DESTINATION .)
  install(FILES ${GAMREC_EXAMPLES} DESTINATION examples)
  find_program(GAMREC_GROFF groff)
  if(GAMREC_GROFF)
    add_custom_command(
      OUTPUT gamrec.txt
      COMMAND ${CMAKE_COMMAND} -DGROFF=${GAMREC_GROFF} -DPAGE=${CMAKE_BINARY_DIR}/gamrec.1
              -DTEXT=${CMAKE_BINARY_DIR}/gamrec.txt -P ${PROJECT_SOURCE_DIR}/cmake/manual_text.cmake
      DEPENDS ${CMAKE_BINARY_DIR}/gamrec.1 cmake/manual_text.cmake
      COMMENT "Making the manual's text page")
    add_custom_target(manual_text ALL DEPENDS gamrec.txt)
    install(FILES ${CMAKE_BINARY_DIR}/gamrec.txt DESTINATION .)
  else()
    message(STATUS "No groff: the Windows package holds no manual page (Debian: groff-base)")
  endif()
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME gamrec-${PROJECT_VERSION}-windows-x86_64)
else()
  install(TARGETS gamrec)
  install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
  install(FILES ${GAMREC_EXAMPLES} DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
  install(FILES completion/gamrec DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
  # The man page and the changelog compressed as Debian wants them: gzip -9n
  # keeps no name and no time. The changelog and the copyright file are made
  # from NEWS and LICENSE.
  find_program(GAMREC_GZIP gzip)
  if(GAMREC_GZIP)
    execute_process(COMMAND ${GAMREC_GZIP} -9nc ${CMAKE_BINARY_DIR}/gamrec.1
                    OUTPUT_FILE ${CMAKE_BINARY_DIR}/gamrec.1.gz RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "gzip could not compress the man page: ${status}")
    endif()
    install(FILES ${CMAKE_BINARY_DIR}/gamrec.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    include(cmake/debian_files.cmake)
    install(FILES ${GAMREC_DEBIAN_CHANGELOG} ${GAMREC_DEBIAN_COPYRIGHT}
            DESTINATION ${CMAKE_INSTALL_DOCDIR})
  else()
    message(STATUS "No gzip: the man page is installed as it is, and no Debian changelog is made")
    install(FILES ${CMAKE_BINARY_DIR}/gamrec.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  # The C library is the only shared one the tool needs (the C++ runtime is
  # linked in); dpkg-shlibdeps (Debian: dpkg-dev) reads the version it needs
  # from the binary, and would add the C++ runtime if it were shared. CPack
  # finds the binaries with file (Debian: file).
  find_program(GAMREC_SHLIBDEPS dpkg-shlibdeps)
  find_program(GAMREC_FILE file)
  if(GAMREC_SHLIBDEPS AND GAMREC_FILE)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  elseif(GAMREC_STATIC_RUNTIME AND NOT GAMREC_SANITIZE)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6 (>= 2.34)")
  else()
    message(STATUS "No dpkg-shlibdeps or file: a Debian package made here names no dependencies")
  endif()
endif()

set(CPACK_PACKAGE_NAME gamrec)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "files the record of a finished e-mail game from its judge's summary")
# Lines of at most 80 columns, as Debian shows a description.
set(CPACK_PACKAGE_DESCRIPTION
    "gamrec reads the summary that the judge of a game of the e-mail board game
of negotiation and conquest mails when the game ends, asks what the summary
cannot tell, shows a review and writes the fixed-layout game record that the
records programs read by counting lines. It also checks game record files and
gives them as JSON.")
set(CPACK_PACKAGE_CONTACT "${GAMREC_MAINTAINER}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
include(CPack)
