# The build step of skemac_generate for one schema:
#   cmake -DSKEMAC=<skemac> -DSCHEMA=<schema> -DOUTPUT_DIR=<dir> -DBASE=<base> -DSTAMP=<stamp>
#         -P SkemacRun.cmake
# Copies the schema into a scratch directory beside the outputs, runs skemac
# there on the bare file name, and replaces each output only when its bytes
# differ: an output that stays the same keeps its time stamp, so what depends
# on it is not rebuilt. The stamp is touched last, after every run. When
# skemac fails, the outputs and the stamp are removed so that the build tool
# does not take them for up to date.
cmake_minimum_required(VERSION 3.25)

cmake_path(GET SCHEMA FILENAME schema_name)
set(scratch "${OUTPUT_DIR}/${BASE}.skemac")
file(REMOVE_RECURSE "${scratch}")
file(MAKE_DIRECTORY "${scratch}")
file(COPY_FILE "${SCHEMA}" "${scratch}/${schema_name}")
execute_process(COMMAND "${SKEMAC}" "${schema_name}"
                WORKING_DIRECTORY "${scratch}"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE_RECURSE "${scratch}")
  file(REMOVE "${OUTPUT_DIR}/${BASE}.h" "${OUTPUT_DIR}/${BASE}.i" "${STAMP}")
  message(FATAL_ERROR "skemac failed on ${SCHEMA} (status ${status}); its outputs are removed")
endif()
foreach(output "${BASE}.h" "${BASE}.i")
  file(COPY_FILE "${scratch}/${output}" "${OUTPUT_DIR}/${output}" ONLY_IF_DIFFERENT)
endforeach()
file(REMOVE_RECURSE "${scratch}")
file(TOUCH "${STAMP}")
