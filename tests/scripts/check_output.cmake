# The step every script runner ends with: run `command` in WORK and compare its output with
# EXPECTED. Included by the runners after they set `command`.
execute_process(
    COMMAND ${command}
    WORKING_DIRECTORY ${WORK}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${command} failed (${rc}):\n${err}")
endif()
file(READ ${EXPECTED} want)
if(NOT out STREQUAL want)
    message(FATAL_ERROR "unexpected output:\n${out}\nexpected:\n${want}")
endif()
message(STATUS "snapshots in ${WORK}")
