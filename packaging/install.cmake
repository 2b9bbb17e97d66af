# What `cmake --install` puts where, and the Debian package CPack makes of it. Only the game
# goes in: the test and content tools stay in the build folder.
include(GNUInstallDirs)

set(QS_ICON_SVG ${CMAKE_CURRENT_SOURCE_DIR}/assets/pictures/app/icon.svg)
# The sizes menus and launchers look for before they fall back to the scalable icon.
set(QS_ICON_SIDES 48 64 128 256)

add_executable(quarvel-icon src/tools/icon_main.cpp)
target_link_libraries(quarvel-icon PRIVATE qs_platform)
set(QS_ICON_PNGS)
foreach(side ${QS_ICON_SIDES})
  set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/${side}x${side}/quarvel.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${side}x${side}
    COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy $<TARGET_FILE:quarvel-icon> ${QS_ICON_SVG} ${side} ${png}
    DEPENDS quarvel-icon ${QS_ICON_SVG}
    COMMENT "Rendering the ${side}x${side} icon")
  list(APPEND QS_ICON_PNGS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${side}x${side}/apps)
endforeach()
add_custom_target(quarvel-icons ALL DEPENDS ${QS_ICON_PNGS})

# The installed game finds its content beside itself, wherever the tree was installed to.
set(QS_INSTALLED_ASSETS ${CMAKE_INSTALL_DATADIR}/quarvel/assets)
file(RELATIVE_PATH QS_ASSETS_FROM_PROGRAM /${CMAKE_INSTALL_BINDIR} /${QS_INSTALLED_ASSETS})
target_compile_definitions(quarvel PRIVATE QS_ASSETS_FROM_PROGRAM="${QS_ASSETS_FROM_PROGRAM}" QS_VERSION="${PROJECT_VERSION}")

install(TARGETS quarvel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets/ DESTINATION ${QS_INSTALLED_ASSETS})
install(FILES packaging/quarvel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QS_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME quarvel.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quarvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Quarvel Station maintainers <maintainers@quarvel-station.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "point-and-click escape game in an underground railway station")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Locked in an underground railway station after the last train, the player looks
closer at its places, picks up what lies about, opens locks and solves the puzzles
of its rooms to find the way out.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the game links, with the versions it was built against, as dpkg-shlibdeps reads them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The walkthrough and rating pages open in the desktop's browser.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_STRIP_FILES ON)
include(CPack)
