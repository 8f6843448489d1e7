# Installation: both programs, their manual pages, the CMake package that
# gives other projects skemac::skemac and skemac_generate, and the packages
# made by CPack: .tar.gz and .deb, or .zip for Windows.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# The same names inside this build as from an installed package.
add_executable(skemac::skemac ALIAS skemac)
include(${CMAKE_CURRENT_LIST_DIR}/SkemacGenerate.cmake)

install(TARGETS skemac EXPORT skemacTargets RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET margo)
  install(TARGETS margo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# Manual pages carry the project's version; they are installed compressed
# with gzip -9n, as Debian expects, where gzip is at hand.
find_program(SKEMAC_GZIP gzip)
set(man_pages)
foreach(page skemac.1 margo.1)
  configure_file(${PROJECT_SOURCE_DIR}/man/${page}.in ${PROJECT_BINARY_DIR}/man/${page} @ONLY)
  if(SKEMAC_GZIP)
    add_custom_command(
      OUTPUT ${PROJECT_BINARY_DIR}/man/${page}.gz
      COMMAND ${SKEMAC_GZIP} -9nkf ${page}
      WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/man
      DEPENDS ${PROJECT_BINARY_DIR}/man/${page}
      COMMENT "Compressing manual page ${page}"
      VERBATIM)
    list(APPEND man_pages ${PROJECT_BINARY_DIR}/man/${page}.gz)
  else()
    list(APPEND man_pages ${PROJECT_BINARY_DIR}/man/${page})
  endif()
endforeach()
add_custom_target(man_pages ALL DEPENDS ${man_pages})
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/windows_docs.cmake)
else()
  install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/skemac)
install(EXPORT skemacTargets NAMESPACE skemac:: DESTINATION ${package_dir})
configure_package_config_file(
  ${CMAKE_CURRENT_LIST_DIR}/skemacConfig.cmake.in
  ${PROJECT_BINARY_DIR}/skemacConfig.cmake
  INSTALL_DESTINATION ${package_dir})
# skemac is a build tool: a project of any word size may run it.
write_basic_package_version_file(
  ${PROJECT_BINARY_DIR}/skemacConfigVersion.cmake
  COMPATIBILITY SameMajorVersion
  ARCH_INDEPENDENT)
install(FILES
  ${PROJECT_BINARY_DIR}/skemacConfig.cmake
  ${PROJECT_BINARY_DIR}/skemacConfigVersion.cmake
  ${CMAKE_CURRENT_LIST_DIR}/SkemacGenerate.cmake
  ${CMAKE_CURRENT_LIST_DIR}/SkemacRun.cmake
  DESTINATION ${package_dir})

set(SKEMAC_PACKAGE_MAINTAINER "skemac developers <skemac@example.org>" CACHE STRING
    "Maintainer named in the .deb package")
set(CPACK_PACKAGE_NAME skemac)
set(CPACK_PACKAGE_VENDOR "skemac developers")
set(CPACK_PACKAGE_CONTACT "${SKEMAC_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "DDL processor writing C record definitions, and a margin text printer")
# Debian's control file keeps the line ends of the long description.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "skemac reads a data definition (ddl) file and writes a C header and a C\n"
  "include file with the record structures, field numbers and field\n"
  "definition arrays of a record database library. Its CMake package gives\n"
  "skemac::skemac and the function skemac_generate.\n"
  "margo prints a text file behind a ten-blank margin and ends the job with\n"
  "a form feed.")
if(WIN32)
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_GENERATOR "TGZ;DEB")
endif()
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SKEMAC_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS cups-client)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/")
include(${CMAKE_CURRENT_LIST_DIR}/deb.cmake)
include(CPack)
