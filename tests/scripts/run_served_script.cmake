# Runs a robot script through served_script in a fresh folder and compares what it prints.
# -DRUNNER=... -DSETTINGS=... -DSCRIPT=... -DEXPECTED=... -DSERVER_TIME=... -DWORK=...
# [-DCLOUD=folder of packages] [-DCUT_PACKAGE=a package served as level 3, cut short]
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
if(CUT_PACKAGE)
    set(CLOUD ${WORK}/cloud)
    file(MAKE_DIRECTORY ${CLOUD})
    file(SIZE ${CUT_PACKAGE} size)
    math(EXPR half "${size} / 2")
    execute_process(COMMAND head -c ${half} ${CUT_PACKAGE} OUTPUT_FILE ${CLOUD}/Game3.qpk)
endif()
set(command ${RUNNER} ${SETTINGS} ${WORK} ${SCRIPT} ${SERVER_TIME} ${CLOUD})
include(${CMAKE_CURRENT_LIST_DIR}/check_output.cmake)
