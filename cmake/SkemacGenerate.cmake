# skemac_generate(TARGET <target> SCHEMAS <file.ddl>... [OUTPUT_DIR <dir>] [OUT_VAR <var>])
#
# Generates each schema's .h and .i file with skemac into OUTPUT_DIR (default
# ${CMAKE_CURRENT_BINARY_DIR}/skemac_gen; a relative OUTPUT_DIR is taken in the
# current binary directory), adds them to <target> and OUTPUT_DIR to its
# include path, and sets <var>, when given, to the list of generated files.
# skemac runs again, once per build, when the schema or skemac changes or an
# output is missing; an output whose bytes stay the same is left as it was,
# so its dependents stay up to date.
#
# skemac writes its outputs beside its input and names them after the input's
# own name up to its first ".", so the build step copies the schema into a
# scratch directory in OUTPUT_DIR and runs skemac there on the bare file name:
# the outputs then name no absolute path. The tool is the imported target
# skemac::skemac unless the cache variable SKEMAC_EXECUTABLE names another
# (cross builds).
# Call it in the directory that defines <target>.

set(SKEMAC_EXECUTABLE "" CACHE FILEPATH
    "skemac run by skemac_generate; empty: the skemac::skemac target")

# Base name of the outputs skemac writes for a schema file name: the name up
# to its first ".".
function(_skemac_output_base file_name out_var)
  string(FIND "${file_name}" "." first_dot)
  if(first_dot GREATER_EQUAL 0)
    string(SUBSTRING "${file_name}" 0 ${first_dot} file_name)
  endif()
  set(${out_var} "${file_name}" PARENT_SCOPE)
endfunction()

# Records that <schema> writes <output>; two schemas writing one file are a
# configure error, wherever in the project they are generated.
function(_skemac_claim_output output schema)
  get_property(claimed GLOBAL PROPERTY _SKEMAC_CLAIMED_OUTPUTS)
  get_property(claimants GLOBAL PROPERTY _SKEMAC_CLAIMING_SCHEMAS)
  list(FIND claimed "${output}" index)
  if(index GREATER_EQUAL 0)
    list(GET claimants ${index} other)
    message(FATAL_ERROR "skemac_generate: ${schema} and ${other} would both write ${output}")
  endif()
  set_property(GLOBAL APPEND PROPERTY _SKEMAC_CLAIMED_OUTPUTS "${output}")
  set_property(GLOBAL APPEND PROPERTY _SKEMAC_CLAIMING_SCHEMAS "${schema}")
endfunction()

function(skemac_generate)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "TARGET;OUTPUT_DIR;OUT_VAR" "SCHEMAS")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "skemac_generate: unknown arguments: ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT arg_TARGET OR NOT TARGET "${arg_TARGET}")
    message(FATAL_ERROR "skemac_generate: TARGET must name an existing target (got \"${arg_TARGET}\")")
  endif()
  if(NOT arg_SCHEMAS)
    message(FATAL_ERROR "skemac_generate: no SCHEMAS given for target ${arg_TARGET}")
  endif()

  if(NOT DEFINED arg_OUTPUT_DIR OR arg_OUTPUT_DIR STREQUAL "")
    set(arg_OUTPUT_DIR skemac_gen)
  endif()
  cmake_path(ABSOLUTE_PATH arg_OUTPUT_DIR BASE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
             NORMALIZE OUTPUT_VARIABLE output_dir)
  file(MAKE_DIRECTORY "${output_dir}")

  if(SKEMAC_EXECUTABLE)
    set(tool "${SKEMAC_EXECUTABLE}")
    set(tool_dependency "${SKEMAC_EXECUTABLE}")
  elseif(TARGET skemac::skemac)
    set(tool "$<TARGET_FILE:skemac::skemac>")
    set(tool_dependency skemac::skemac)
  else()
    message(FATAL_ERROR "skemac_generate: no skemac: find_package(skemac) or set SKEMAC_EXECUTABLE")
  endif()
  set(runner "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/SkemacRun.cmake")

  set(stamp_dir "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/skemac_generate")
  file(MAKE_DIRECTORY "${stamp_dir}")

  set(generated)
  set(stamps)
  foreach(schema IN LISTS arg_SCHEMAS)
    cmake_path(ABSOLUTE_PATH schema BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE)
    cmake_path(GET schema FILENAME schema_name)
    _skemac_output_base("${schema_name}" base)
    set(header "${output_dir}/${base}.h")
    set(include_file "${output_dir}/${base}.i")
    if(schema_name STREQUAL "${base}.h" OR schema_name STREQUAL "${base}.i")
      message(FATAL_ERROR "skemac_generate: ${schema} would be overwritten by its own output")
    endif()
    _skemac_claim_output("${header}" "${schema}")

    # The stamp that the step touches after each run; named after the header,
    # which no other schema writes.
    string(SHA1 header_id "${header}")
    set(stamp "${stamp_dir}/${base}.${header_id}.stamp")
    set(step
      COMMAND "${CMAKE_COMMAND}" "-DSKEMAC=${tool}" "-DSCHEMA=${schema}"
              "-DOUTPUT_DIR=${output_dir}" "-DBASE=${base}" "-DSTAMP=${stamp}" -P "${runner}"
      COMMENT "Generating ${base}.h and ${base}.i from ${schema_name} with skemac"
      VERBATIM)
    if(CMAKE_GENERATOR MATCHES "Makefiles")
      # Make compares time stamps alone: an output that the step leaves as it
      # was stays older than the schema, so a rule that made it would run at
      # every build. The step makes the stamp instead, from the schema and
      # the outputs; each output's own rule does nothing and runs only when
      # the output is missing, which makes the stamp out of date.
      add_custom_command(OUTPUT "${stamp}" ${step}
                         DEPENDS "${schema}" ${tool_dependency} "${runner}"
                                 "${header}" "${include_file}")
      foreach(output "${header}" "${include_file}")
        add_custom_command(OUTPUT "${output}" COMMAND "${CMAKE_COMMAND}" -E true COMMENT "" VERBATIM)
      endforeach()
    else()
      # Elsewhere the outputs are the step's own. Ninja reads their time
      # stamps again after the step: what depends on an output left as it
      # was stays up to date.
      add_custom_command(OUTPUT "${header}" "${include_file}" "${stamp}" ${step}
                         DEPENDS "${schema}" ${tool_dependency} "${runner}")
    endif()
    list(APPEND generated "${header}" "${include_file}")
    list(APPEND stamps "${stamp}")
  endforeach()

  set_source_files_properties(${generated} ${stamps} PROPERTIES HEADER_FILE_ONLY ON)
  target_sources(${arg_TARGET} PRIVATE ${stamps} ${generated})
  target_include_directories(${arg_TARGET} PUBLIC "$<BUILD_INTERFACE:${output_dir}>")
  if(arg_OUT_VAR)
    set(${arg_OUT_VAR} ${generated} PARENT_SCOPE)
  endif()
endfunction()
