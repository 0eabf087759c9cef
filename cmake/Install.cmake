# `cmake --install` and the Debian packages: the game (binary, menu entry, icons,
# metainfo, manual page) and, apart, its architecture-independent data.
include(GNUInstallDirs)
include(${CMAKE_SOURCE_DIR}/dist/Description.cmake)

set(DINO_APP_ID org.dinolaps.DinoLaps)
# Games go where Debian keeps them; the data stays in <prefix>/share/dinolaps, which the
# binary finds beside its own prefix.
set(DINO_GAMES_DESTINATION games)
set(DINO_DATA_DESTINATION ${CMAKE_INSTALL_DATADIR}/dinolaps)
set(DINO_GAME_BINARY ${CMAKE_INSTALL_PREFIX}/${DINO_GAMES_DESTINATION}/dinolaps)
set(DINO_DATA_FULL_DIR ${CMAKE_INSTALL_FULL_DATADIR}/dinolaps)
set(DINO_PACKAGE_MAINTAINER "The Dino Laps developers <packages@dinolaps.org>" CACHE STRING
    "Maintainer of the Debian packages (their control files and changelog)")

find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# The one description, as each place writes it.
string(SUBSTRING "${DINO_SUMMARY}" 0 1 dino_first)
string(SUBSTRING "${DINO_SUMMARY}" 1 -1 dino_rest)
string(TOLOWER "${dino_first}" dino_first)
set(DINO_SUMMARY_MAN "${dino_first}${dino_rest}")
list(JOIN DINO_DESCRIPTION "</p>\n    <p>" DINO_DESCRIPTION_XML)
set(DINO_DESCRIPTION_XML "    <p>${DINO_DESCRIPTION_XML}</p>")
list(JOIN DINO_DESCRIPTION "\n.PP\n" DINO_DESCRIPTION_MAN)
# Debian's extended description: lines of at most 79 characters, paragraphs apart.
function(dino_wrap out width)
  set(lines)
  foreach(paragraph ${ARGN})
    if(lines)
      list(APPEND lines "")
    endif()
    string(REPLACE " " ";" words "${paragraph}")
    set(line "")
    foreach(word ${words})
      string(LENGTH "${line} ${word}" length)
      if(line STREQUAL "")
        set(line "${word}")
      elseif(length GREATER width)
        list(APPEND lines "${line}")
        set(line "${word}")
      else()
        set(line "${line} ${word}")
      endif()
    endforeach()
    list(APPEND lines "${line}")
  endforeach()
  list(JOIN lines "\n" text)
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
dino_wrap(DINO_DESCRIPTION_DEB 79 ${DINO_DESCRIPTION})

# The data folder carries the version it belongs to and the list of its files; a binary of
# another version, or a folder that lost a file, is refused.
file(WRITE ${CMAKE_BINARY_DIR}/dist/VERSION "${PROJECT_VERSION}\n")
file(GLOB_RECURSE DINO_ASSET_FILES CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets
     ${CMAKE_SOURCE_DIR}/assets/*)
list(SORT DINO_ASSET_FILES)
list(JOIN DINO_ASSET_FILES "\n" DINO_MANIFEST)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/dist/MANIFEST CONTENT "${DINO_MANIFEST}\n")
foreach(file ${DINO_APP_ID}.metainfo.xml ${DINO_APP_ID}.desktop dinolaps.6)
  configure_file(${CMAKE_SOURCE_DIR}/dist/${file}.in ${CMAKE_BINARY_DIR}/dist/${file} @ONLY)
endforeach()

set(DINO_ICON_SVG ${CMAKE_SOURCE_DIR}/dist/dinolaps.svg)
set(DINO_ICON_PNGS)
foreach(size 16 32 48 64 128 256 512)
  set(png ${CMAKE_BINARY_DIR}/dist/icons/${size}/dinolaps.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/dist/icons/${size}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${DINO_ICON_SVG}
    DEPENDS ${DINO_ICON_SVG} VERBATIM)
  list(APPEND DINO_ICON_PNGS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          COMPONENT game)
endforeach()

set(DINO_MANPAGE ${CMAKE_BINARY_DIR}/dist/dinolaps.6.gz)
add_custom_command(OUTPUT ${DINO_MANPAGE}
  COMMAND gzip -9nkf ${CMAKE_BINARY_DIR}/dist/dinolaps.6
  DEPENDS ${CMAKE_BINARY_DIR}/dist/dinolaps.6 VERBATIM)
add_custom_target(dino_dist ALL DEPENDS ${DINO_ICON_PNGS} ${DINO_MANPAGE})

install(TARGETS dinolaps RUNTIME DESTINATION ${DINO_GAMES_DESTINATION} COMPONENT game)
install(FILES ${CMAKE_BINARY_DIR}/dist/${DINO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game)
install(FILES ${DINO_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        COMPONENT game)
install(FILES ${CMAKE_BINARY_DIR}/dist/${DINO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT game)
install(FILES ${DINO_MANPAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT game)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${DINO_DATA_DESTINATION} COMPONENT data)
install(FILES ${CMAKE_BINARY_DIR}/dist/VERSION ${CMAKE_BINARY_DIR}/dist/MANIFEST
        DESTINATION ${DINO_DATA_DESTINATION} COMPONENT data)
# Each package carries the copyright and the changelog. The changelog is written when the
# packages are made (dist/debian/PackageConfig.cmake.in names it in the environment), from
# the tree's history then; a plain `cmake --install` has none.
foreach(component game data)
  set(package dinolaps)
  if(component STREQUAL data)
    set(package dinolaps-data)
  endif()
  install(FILES ${CMAKE_SOURCE_DIR}/dist/debian/copyright
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
  install(CODE "if(DEFINED ENV{DINO_PACKAGE_CHANGELOG})
    file(INSTALL \"\$ENV{DINO_PACKAGE_CHANGELOG}\"
         DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/doc/${package}\"
         PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  endif()" COMPONENT ${component})
endforeach()

# The binary looks for its data in the installed folder of its own prefix.
set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/assets/AssetFolder.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  DINO_INSTALL_DATADIR="${DINO_DATA_FULL_DIR}")
if(DINO_DEV_ASSETS)
  set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/assets/AssetFolder.cpp APPEND PROPERTY COMPILE_DEFINITIONS
    DINO_DEV_ASSETS="${CMAKE_SOURCE_DIR}/assets")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dinolaps)
set(CPACK_PACKAGE_VENDOR "The Dino Laps developers")
set(CPACK_PACKAGE_CONTACT "${DINO_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game data)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE dinolaps)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Debian ships stripped binaries; the debug information stays in the build tree.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_GAME_PACKAGE_NAME dinolaps)
set(CPACK_DEBIAN_GAME_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_GAME_DESCRIPTION "${DINO_SUMMARY}\n${DINO_DESCRIPTION_DEB}")
set(CPACK_DEBIAN_DATA_PACKAGE_NAME dinolaps-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
dino_wrap(DINO_DATA_DESCRIPTION_DEB 79 ${DINO_DESCRIPTION}
  "This package holds the game's pictures, sounds and tables. The game itself is in the dinolaps package.")
set(CPACK_DEBIAN_DATA_DESCRIPTION "data for Dino Laps\n${DINO_DATA_DESCRIPTION_DEB}")
# The texts are drawn with system fonts (assets/fonts/fonts.json names their paths).
set(DINO_PACKAGE_FONTS "fonts-comfortaa | fonts-dejavu-core, fonts-noto-cjk")
# The version, the game's exact dependency on its data and the changelog are settled when
# the packages are made, from the state of the tree then.
configure_file(${CMAKE_SOURCE_DIR}/dist/debian/PackageConfig.cmake.in
               ${CMAKE_BINARY_DIR}/dist/PackageConfig.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/dist/PackageConfig.cmake)
include(CPack)
