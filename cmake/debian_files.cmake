# The files that a Debian package carries beside the program, made from the
# project's own when it is configured: the changelog from NEWS and the
# copyright file, in Debian's machine-readable form, from LICENSE. Reads
# GAMREC_MAINTAINER and GAMREC_COPYRIGHT (cmake/release.cmake); gives
# GAMREC_DEBIAN_CHANGELOG (changelog.gz, compressed with GAMREC_GZIP) and
# GAMREC_DEBIAN_COPYRIGHT.

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/NEWS)

# The lines of `text`, one at a time: `line` holds the line in hand and
# `rest` what follows its line end. Only string() reads them, so that a ";"
# or a "[" in a line is a character like any other.
macro(gamrec_next_line rest line)
  string(FIND "${${rest}}" "\n" gamrec_end)
  if(gamrec_end EQUAL -1)
    set(${line} "${${rest}}")
    set(${rest} "")
  else()
    string(SUBSTRING "${${rest}}" 0 ${gamrec_end} ${line})
    math(EXPR gamrec_end "${gamrec_end} + 1")
    string(SUBSTRING "${${rest}}" ${gamrec_end} -1 ${rest})
  endif()
endmacro()

# The date YEAR-MONTH-DAY as a changelog gives it: "Mon, 04 Jan 2027 00:00:00 +0000".
function(gamrec_changelog_date year month day out)
  # Zeller's rule, January and February counted as months 13 and 14 of the
  # year before; 0 is a Saturday.
  math(EXPR m "${month}")
  math(EXPR y "${year}")
  math(EXPR d "${day}")
  if(m LESS 3)
    math(EXPR m "${m} + 12")
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR weekday "(${d} + (13 * (${m} + 1)) / 5 + ${y} + ${y} / 4 - ${y} / 100 + ${y} / 400) % 7")
  set(weekdays Sat Sun Mon Tue Wed Thu Fri)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET weekdays ${weekday} weekday)
  math(EXPR month_index "${month} - 1")
  list(GET months ${month_index} month_name)
  set(${out} "${weekday}, ${day} ${month_name} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

# The changelog: each release of NEWS as an entry, its items as the entry's
# changes. The newest release must be this version.
file(READ ${PROJECT_SOURCE_DIR}/NEWS rest)
set(changelog "")
set(trailer "")
set(newest "")
while(NOT rest STREQUAL "")
  gamrec_next_line(rest line)
  if(line MATCHES "^gamrec ([0-9][0-9.]*) \\(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\\)$")
    set(version ${CMAKE_MATCH_1})
    gamrec_changelog_date(${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4} date)
    if(NOT newest)
      set(newest ${version})
    endif()
    string(APPEND changelog "${trailer}gamrec (${version}) unstable; urgency=medium\n\n")
    set(trailer "\n -- ${GAMREC_MAINTAINER}  ${date}\n\n")
  elseif(trailer STREQUAL "" OR line MATCHES "^#" OR line STREQUAL "")
    # The words before the first release, notes and blank lines.
  elseif(line MATCHES "^- (.*)$")
    string(APPEND changelog "  * ${CMAKE_MATCH_1}\n")
  elseif(line MATCHES "^  (.*)$")
    string(APPEND changelog "    ${CMAKE_MATCH_1}\n")
  else()
    message(FATAL_ERROR "NEWS: a line that is no release, item or note: ${line}")
  endif()
endwhile()
string(REGEX REPLACE "\n+$" "\n" changelog "${changelog}${trailer}")
if(NOT newest STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "NEWS begins with release '${newest}', not this version, ${PROJECT_VERSION}")
endif()
set(GAMREC_DEBIAN_CHANGELOG ${CMAKE_BINARY_DIR}/debian/changelog.gz)
file(WRITE ${CMAKE_BINARY_DIR}/debian/changelog "${changelog}")
execute_process(COMMAND ${GAMREC_GZIP} -9nc ${CMAKE_BINARY_DIR}/debian/changelog
                OUTPUT_FILE ${GAMREC_DEBIAN_CHANGELOG} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip could not compress the Debian changelog: ${status}")
endif()

# The copyright file: one paragraph for every file, with the licence's text
# after its heading and copyright lines.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE rest)
set(licence "")
set(begun FALSE)
while(NOT rest STREQUAL "")
  gamrec_next_line(rest line)
  if(line MATCHES "^Permission ")
    set(begun TRUE)
  endif()
  if(NOT begun)
  elseif(line STREQUAL "")
    string(APPEND licence " .\n")
  else()
    string(APPEND licence " ${line}\n")
  endif()
endwhile()
set(GAMREC_DEBIAN_COPYRIGHT ${CMAKE_BINARY_DIR}/debian/copyright)
file(WRITE ${GAMREC_DEBIAN_COPYRIGHT}
     "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
     "Upstream-Name: gamrec\n"
     "Upstream-Contact: ${GAMREC_MAINTAINER}\n"
     "\n"
     "Files: *\n"
     "Copyright: ${GAMREC_COPYRIGHT}\n"
     "License: Expat\n"
     "${licence}")
