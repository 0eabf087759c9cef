# `cmake --install` and the Debian package: the binary, the game data, the menu entry,
# the icon, the AppStream metainfo and the manual page.
include(GNUInstallDirs)

set(DINO_APP_ID org.dinolaps.DinoLaps)
set(DINO_DATA_DESTINATION ${CMAKE_INSTALL_DATADIR}/dinolaps)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(HELP2MAN help2man REQUIRED)

# The data folder carries the version it belongs to and the list of its files; a binary of
# another version, or a folder that lost a file, is refused.
file(WRITE ${CMAKE_BINARY_DIR}/dist/VERSION "${PROJECT_VERSION}\n")
file(GLOB_RECURSE DINO_ASSET_FILES CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets
     ${CMAKE_SOURCE_DIR}/assets/*)
list(SORT DINO_ASSET_FILES)
list(JOIN DINO_ASSET_FILES "\n" DINO_MANIFEST)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/dist/MANIFEST CONTENT "${DINO_MANIFEST}\n")
configure_file(${CMAKE_SOURCE_DIR}/dist/${DINO_APP_ID}.metainfo.xml
               ${CMAKE_BINARY_DIR}/dist/${DINO_APP_ID}.metainfo.xml @ONLY)

set(DINO_ICON_SVG ${CMAKE_SOURCE_DIR}/dist/dinolaps.svg)
set(DINO_ICON_PNGS)
foreach(size 16 32 48 64 128 256 512)
  set(png ${CMAKE_BINARY_DIR}/dist/icons/${size}/dinolaps.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/dist/icons/${size}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${DINO_ICON_SVG}
    DEPENDS ${DINO_ICON_SVG} VERBATIM)
  list(APPEND DINO_ICON_PNGS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

set(DINO_MANPAGE ${CMAKE_BINARY_DIR}/dist/dinolaps.6.gz)
add_custom_command(OUTPUT ${DINO_MANPAGE}
  COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
          ${HELP2MAN} --no-info --section=6 --name "a portrait idle merge game"
          --output=${CMAKE_BINARY_DIR}/dist/dinolaps.6 $<TARGET_FILE:dinolaps>
  COMMAND gzip -9nf ${CMAKE_BINARY_DIR}/dist/dinolaps.6
  DEPENDS dinolaps VERBATIM)
add_custom_target(dino_dist ALL DEPENDS ${DINO_ICON_PNGS} ${DINO_MANPAGE})

install(TARGETS dinolaps RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${DINO_DATA_DESTINATION})
install(FILES ${CMAKE_BINARY_DIR}/dist/VERSION ${CMAKE_BINARY_DIR}/dist/MANIFEST
        DESTINATION ${DINO_DATA_DESTINATION})
install(FILES ${CMAKE_SOURCE_DIR}/dist/${DINO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${DINO_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_BINARY_DIR}/dist/${DINO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${DINO_MANPAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The binary looks for its data in the installed folder of its own prefix.
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/assets/AssetFolder.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  DINO_INSTALL_DATADIR="${CMAKE_INSTALL_FULL_DATADIR}/dinolaps")
if(DINO_DEV_ASSETS)
  set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/assets/AssetFolder.cpp APPEND PROPERTY COMPILE_DEFINITIONS
    DINO_DEV_ASSETS="${CMAKE_SOURCE_DIR}/assets")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dinolaps)
set(CPACK_PACKAGE_VENDOR "The Dino Laps developers")
set(CPACK_PACKAGE_CONTACT "The Dino Laps developers <dinolaps@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "portrait idle merge game with dinosaurs racing laps")
set(CPACK_PACKAGE_DESCRIPTION "Buy dinosaurs, merge two of a kind into a new one and send them onto\nan oval track where every lap pays. In English, Chinese and Japanese.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Debian ships stripped binaries; the debug information stays in the build tree.
set(CPACK_STRIP_FILES ON)
# The texts are drawn with system fonts (assets/fonts/fonts.json names their paths).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-comfortaa | fonts-dejavu-core, fonts-noto-cjk")
include(CPack)
