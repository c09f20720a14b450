# A fresh WORK folder and a copy of SETTINGS there whose hosts point at a closed port of this
# machine: tests reach no other machine. Included by the script runners.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(READ ${SETTINGS} settings)
string(REGEX REPLACE "\"(timeHost|cloudHost)\": \"[^\"]*\"" "\"\\1\": \"http://127.0.0.1:9/\""
       settings "${settings}")
file(WRITE ${WORK}/settings.json "${settings}")
