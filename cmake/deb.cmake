# What the .deb holds beyond the installed files: the copyright in the
# machine-readable format, the changelog compressed with gzip -9n, and the
# override of lintian's tag for the statically linked skemac. Only the .deb
# gets them: cpack reads CPackOptions.cmake for each generator, and for DEB
# runs install_deb_files.cmake while it stages the package.
set(deb_files_dir ${PROJECT_BINARY_DIR}/deb)
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright ${deb_files_dir}/copyright COPYONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog ${deb_files_dir}/changelog COPYONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/lintian-overrides ${deb_files_dir}/skemac COPYONLY)
if(SKEMAC_GZIP)
  add_custom_command(
    OUTPUT ${deb_files_dir}/changelog.gz
    COMMAND ${SKEMAC_GZIP} -9nkf changelog
    WORKING_DIRECTORY ${deb_files_dir}
    DEPENDS ${deb_files_dir}/changelog
    COMMENT "Compressing the changelog"
    VERBATIM)
  add_custom_target(deb_changelog ALL DEPENDS ${deb_files_dir}/changelog.gz)
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/install_deb_files.cmake.in
               ${deb_files_dir}/install_deb_files.cmake @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/CPackOptions.cmake.in
               ${PROJECT_BINARY_DIR}/CPackOptions.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackOptions.cmake)
