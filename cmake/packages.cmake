# What `cmake --install` puts where, and the packages `cpack` makes of it: a
# Debian package on Linux, a zip on Windows.
include(GNUInstallDirs)
file(GLOB GAMREC_EXAMPLES ${PROJECT_SOURCE_DIR}/examples/*.sum ${PROJECT_SOURCE_DIR}/examples/*.answers
     ${PROJECT_SOURCE_DIR}/examples/*.h)

if(WIN32)
  # One folder: the program, its manual as a text page, the README and the
  # examples beside it.
  install(TARGETS gamrec RUNTIME DESTINATION .)
  install(FILES README.md DESTINATION .)
  install(FILES ${GAMREC_EXAMPLES} DESTINATION examples)
  find_program(GAMREC_GROFF groff)
  if(GAMREC_GROFF)
    add_custom_command(
      OUTPUT gamrec.txt
      COMMAND ${CMAKE_COMMAND} -DGROFF=${GAMREC_GROFF} -DPAGE=${PROJECT_SOURCE_DIR}/man/gamrec.1
              -DTEXT=${CMAKE_BINARY_DIR}/gamrec.txt -P ${PROJECT_SOURCE_DIR}/cmake/manual_text.cmake
      DEPENDS man/gamrec.1 cmake/manual_text.cmake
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
  install(FILES man/gamrec.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
  install(FILES ${GAMREC_EXAMPLES} DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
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
set(CPACK_PACKAGE_DESCRIPTION
    "gamrec reads the summary that the judge of a game of the e-mail board game of negotiation \
and conquest mails when the game ends, asks what the summary cannot tell, shows a review and \
writes the fixed-layout game record that the records programs read.")
set(CPACK_PACKAGE_CONTACT "gamrec developers <gamrec@localhost>")
set(CPACK_STRIP_FILES ON)
include(CPack)
