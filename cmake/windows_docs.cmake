# Windows has no man: the manual pages are installed as plain text, rendered
# by groff where the build has it (their source otherwise), beside the README
# at the top of the installed tree. All three have CR LF line ends, as the
# text files of Windows have.
find_program(SKEMAC_GROFF groff)
set(crlf_text ${CMAKE_CURRENT_LIST_DIR}/crlf_text.cmake)

# Adds the step that writes <output> from <input> with CR LF line ends.
function(add_crlf_text input output)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${input} -DOUTPUT=${output} -P ${crlf_text}
    DEPENDS ${input} ${crlf_text}
    VERBATIM)
endfunction()

set(text_files)
foreach(page skemac margo)
  set(source ${PROJECT_BINARY_DIR}/man/${page}.1)
  set(text ${PROJECT_BINARY_DIR}/man/${page}.txt)
  if(SKEMAC_GROFF)
    set(rendered ${PROJECT_BINARY_DIR}/man/${page}.rendered)
    add_custom_command(
      OUTPUT ${rendered}
      COMMAND ${SKEMAC_GROFF} -man -Tascii -P-c -P-b -P-o -P-u ${source} > ${rendered}
      DEPENDS ${source}
      COMMENT "Rendering manual page ${page}.1 as text"
      VERBATIM)
    add_crlf_text(${rendered} ${text})
  else()
    add_crlf_text(${source} ${text})
  endif()
  list(APPEND text_files ${text})
endforeach()
set(readme ${PROJECT_BINARY_DIR}/README.md)
add_crlf_text(${PROJECT_SOURCE_DIR}/README.md ${readme})
list(APPEND text_files ${readme})
add_custom_target(windows_text ALL DEPENDS ${text_files})
install(FILES ${text_files} DESTINATION .)
