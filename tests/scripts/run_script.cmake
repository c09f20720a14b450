# Runs quorvel headless on a robot script in a fresh folder and compares what it prints.
# -DQUORVEL=... -DSETTINGS=... -DSCRIPT=... -DEXPECTED=... -DWORK=...
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
# The game's hosts point at a closed port of this machine: tests reach no other machine.
file(READ ${SETTINGS} settings)
string(REGEX REPLACE "\"(timeHost|cloudHost)\": \"[^\"]*\"" "\"\\1\": \"http://127.0.0.1:9/\""
       settings "${settings}")
file(WRITE ${WORK}/settings.json "${settings}")
set(command ${QUORVEL} --headless --data-dir ${WORK}/data --settings ${WORK}/settings.json
    --script ${SCRIPT})
include(${CMAKE_CURRENT_LIST_DIR}/check_output.cmake)
