# make-package on the sample level 2 under several output names: only "Game2" + an ending is
# written; every other name is refused with a line that says which name to use.
# -DMAKE_PACKAGE=... -DFOLDER=... -DWORK=...
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(case "Game3.qpk|level 2 but its file name says 3: name it Game2.qpk"
             "Level2.qpk|must be named \"Game\" + its level number"
             "Game02.qpk|here Game2.qpk, not Game02.qpk"
             "Game2|must be named"
             "Game2.qpk|")
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts 0 name)
    set(expected "")
    list(LENGTH parts n)
    if(n GREATER 1)
        list(GET parts 1 expected)
    endif()
    execute_process(COMMAND ${MAKE_PACKAGE} ${FOLDER} ${WORK}/${name}
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
    if(expected STREQUAL "")
        if(NOT rc EQUAL 0 OR NOT EXISTS ${WORK}/${name})
            message(FATAL_ERROR "${name}: refused (${rc}): ${err}")
        endif()
    else()
        string(FIND "${err}" "${expected}" at)
        if(rc EQUAL 0 OR at EQUAL -1 OR EXISTS ${WORK}/${name})
            message(FATAL_ERROR "${name}: want a refusal naming '${expected}', got ${rc}: ${err}")
        endif()
    endif()
endforeach()
