# Writes a text file with CR LF line ends, as Windows text files have them:
#   cmake -DINPUT=<file> -DOUTPUT=<file> -P crlf_text.cmake
# The input's line ends may be LF or CR LF; a last line without one gets it.
cmake_minimum_required(VERSION 3.25)

file(READ "${INPUT}" text)
string(REPLACE "\r\n" "\n" text "${text}")
if(NOT text STREQUAL "" AND NOT text MATCHES "\n$")
  string(APPEND text "\n")
endif()
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE "${OUTPUT}" "${text}")
