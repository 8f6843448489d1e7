# The build step of skemac_generate for one schema:
#   cmake -DSKEMAC=<skemac> -DSCHEMA=<schema> -DOUTPUT_DIR=<dir> -DBASE=<base> -P SkemacRun.cmake
# Copies the schema into the output directory and runs skemac there on the
# bare file name. When skemac fails, the outputs it left are removed so that
# the build tool does not take them for up to date.
cmake_minimum_required(VERSION 3.25)

cmake_path(GET SCHEMA FILENAME schema_name)
file(MAKE_DIRECTORY "${OUTPUT_DIR}")
file(COPY_FILE "${SCHEMA}" "${OUTPUT_DIR}/${schema_name}")
execute_process(COMMAND "${SKEMAC}" "${schema_name}"
                WORKING_DIRECTORY "${OUTPUT_DIR}"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  file(REMOVE "${OUTPUT_DIR}/${BASE}.h" "${OUTPUT_DIR}/${BASE}.i")
  message(FATAL_ERROR "skemac failed on ${SCHEMA} (status ${status}); its outputs are removed")
endif()
