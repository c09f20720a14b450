# Runs quorvel headless on a robot script in a fresh folder and compares what it prints.
# -DQUORVEL=... -DSETTINGS=... -DSCRIPT=... -DEXPECTED=... -DWORK=...
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
# The game's hosts point at a closed port of this machine: tests reach no other machine.
file(READ ${SETTINGS} settings)
string(REGEX REPLACE "\"(timeHost|cloudHost)\": \"[^\"]*\"" "\"\\1\": \"http://127.0.0.1:9/\""
       settings "${settings}")
file(WRITE ${WORK}/settings.json "${settings}")
execute_process(
    COMMAND ${QUORVEL} --headless --data-dir ${WORK}/data --settings ${WORK}/settings.json
            --script ${SCRIPT}
    WORKING_DIRECTORY ${WORK}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "quorvel failed (${rc}):\n${err}")
endif()
file(READ ${EXPECTED} want)
if(NOT out STREQUAL want)
    message(FATAL_ERROR "unexpected output:\n${out}\nexpected:\n${want}")
endif()
message(STATUS "snapshots in ${WORK}")
