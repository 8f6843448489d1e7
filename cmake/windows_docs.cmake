# Windows has no man: the manual pages are installed as plain text, rendered
# by groff where the build has it (their source otherwise), beside the README
# at the top of the installed tree.
find_program(SKEMAC_GROFF groff)
set(text_pages)
foreach(page skemac margo)
  set(source ${PROJECT_BINARY_DIR}/man/${page}.1)
  set(text ${PROJECT_BINARY_DIR}/man/${page}.txt)
  if(SKEMAC_GROFF)
    add_custom_command(
      OUTPUT ${text}
      COMMAND ${SKEMAC_GROFF} -man -Tascii -P-c -P-b -P-o -P-u ${source} > ${text}
      DEPENDS ${source}
      COMMENT "Rendering manual page ${page}.1 as text"
      VERBATIM)
  else()
    configure_file(${source} ${text} COPYONLY)
  endif()
  list(APPEND text_pages ${text})
endforeach()
add_custom_target(text_pages ALL DEPENDS ${text_pages})
install(FILES ${text_pages} ${PROJECT_SOURCE_DIR}/README.md DESTINATION .)
