# Runs quorvel headless on a robot script in a fresh folder and compares what it prints.
# -DQUORVEL=... -DSETTINGS=... -DSCRIPT=... -DEXPECTED=... -DWORK=...
include(${CMAKE_CURRENT_LIST_DIR}/prepare_work.cmake)
set(command ${QUORVEL} --headless --data-dir ${WORK}/data --settings ${WORK}/settings.json
    --script ${SCRIPT})
include(${CMAKE_CURRENT_LIST_DIR}/check_output.cmake)
