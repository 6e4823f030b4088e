# Runs at install time, when the prefix is known: the entry names the program in full, as it may not be on the PATH.
get_filename_component(program "${CMAKE_INSTALL_PREFIX}/bin/glimmerlane" ABSOLUTE)
configure_file("${CMAKE_CURRENT_LIST_DIR}/glimmerlane.desktop.in" "${buildFolder}/glimmerlane.desktop" @ONLY)
file(INSTALL "${buildFolder}/glimmerlane.desktop" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications")
