# Runs quorvel headless on FIRST, lets it quit, starts it again on the same data folder with
# SCRIPT and compares what the second run prints.
# -DQUORVEL=... -DSETTINGS=... -DFIRST=... -DSCRIPT=... -DEXPECTED=... -DWORK=...
include(${CMAKE_CURRENT_LIST_DIR}/prepare_work.cmake)
execute_process(
    COMMAND ${QUORVEL} --headless --data-dir ${WORK}/data --settings ${WORK}/settings.json
            --script ${FIRST}
    WORKING_DIRECTORY ${WORK} OUTPUT_QUIET ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the first run failed (${rc}):\n${err}")
endif()
set(command ${QUORVEL} --headless --data-dir ${WORK}/data --settings ${WORK}/settings.json
    --script ${SCRIPT})
include(${CMAKE_CURRENT_LIST_DIR}/check_output.cmake)
