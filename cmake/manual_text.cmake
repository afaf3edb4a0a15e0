# Makes the manual's plain-text page from the man page: cmake -DGROFF=groff
# -DPAGE=gamrec.1 -DTEXT=gamrec.txt -P manual_text.cmake. The text is ASCII with
# CR LF line ends, as a Windows editor shows it.
execute_process(COMMAND ${GROFF} -man -Tascii -P-c -P-b -P-o -P-u ${PAGE}
                OUTPUT_VARIABLE text RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "groff could not make the manual's text page: ${status}")
endif()
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${TEXT} "${text}")
