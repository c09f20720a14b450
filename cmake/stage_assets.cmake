# Copies the game's read-only files into the build folder's data folder, afresh, so that the
# built program finds them beside itself as an installed one does. Makers' notes stay behind.
# -DFROM=<source assets> -DTO=<data folder> -DSTAMP=<file touched when done>; the build also
# passes -DLIST=<digest of the file list>, so that a removed file changes the command.
file(REMOVE_RECURSE ${TO})
file(COPY ${FROM}/ DESTINATION ${TO} PATTERN "*.md" EXCLUDE PATTERN "*.py" EXCLUDE)
file(TOUCH ${STAMP})
