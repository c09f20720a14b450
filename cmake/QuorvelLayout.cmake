# Where the game's files go: the usual places once installed (GNUInstallDirs), and the same
# layout inside the build folder, so that a built program runs as an installed one does.
include(GNUInstallDirs)
set(QE_APP_FOLDER quorvel-escape)
# The game's read-only files (settings, the shell's and the packaged levels' art), installed and
# as the build copies them beside the program.
set(QE_INSTALL_FILES_DIR ${CMAKE_INSTALL_DATADIR}/${QE_APP_FOLDER})
set(QE_BUILD_FILES_DIR ${CMAKE_BINARY_DIR}/share/${QE_APP_FOLDER})
