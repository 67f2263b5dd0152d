# The folders are not configurable: the programs look for their files at ../share/vorlax.
install(TARGETS vorlax vorlax-mark DESTINATION bin)
install(DIRECTORY ${VORLAX_APP_DIR} DESTINATION share)
install(DIRECTORY LICENSES DESTINATION share/doc/vorlax)
install(FILES sound/README.md DESTINATION share/doc/vorlax/sound)

set(icon ${PROJECT_BINARY_DIR}/launcher/vorlax.png)
vorlax_pack(picture ${VORLAX_ART_DIR}/icon.svg ${icon})
add_custom_target(app_icon ALL DEPENDS ${icon})
add_dependencies(app_folder app_icon)
install(FILES ${icon} DESTINATION share/icons/hicolor/256x256/apps)

# The entry names the program in full, since the prefix may not be on the desktop's PATH. `cmake --install --prefix`
# can still change that prefix, so the entry is written only then.
set(entry ${PROJECT_BINARY_DIR}/launcher/vorlax.desktop)
install(CODE "get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}/\" ABSOLUTE)
              configure_file(\"${CMAKE_CURRENT_LIST_DIR}/vorlax.desktop.in\" \"${entry}\" @ONLY)")
install(FILES ${entry} DESTINATION share/applications)
