# A data folder that holds files of the user's, a `packages` folder among them: two runs of a
# cloud level visit through served_script, and everything of the user's is still there after.
# -DRUNNER=... -DSETTINGS=... -DSCRIPT=... -DEXPECTED=... -DSERVER_TIME=... -DCLOUD=... -DWORK=...
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data/packages)
file(WRITE ${WORK}/data/packages/keep.txt "the user's own packages folder\n")
file(WRITE ${WORK}/data/notes.txt "the user's own file\n")
set(command ${RUNNER} ${SETTINGS} ${WORK} ${SCRIPT} ${SERVER_TIME} ${CLOUD})
foreach(run first second)
    include(${CMAKE_CURRENT_LIST_DIR}/check_output.cmake)
    foreach(kept packages/keep.txt notes.txt)
        if(NOT EXISTS ${WORK}/data/${kept})
            message(FATAL_ERROR "after the ${run} run ${WORK}/data/${kept} is gone")
        endif()
    endforeach()
    # What the visits unpacked went when they ended: only the game's own mark is left.
    file(GLOB_RECURSE unpacked LIST_DIRECTORIES true ${WORK}/data/.quorvel-escape-visits/*)
    list(FILTER unpacked EXCLUDE REGEX "visits/[.]quorvel-escape-made-this$")
    list(LENGTH unpacked left)
    if(NOT left EQUAL 0)
        message(FATAL_ERROR "after the ${run} run the visits left ${unpacked}")
    endif()
endforeach()
