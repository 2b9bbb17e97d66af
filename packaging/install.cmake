# What `cmake --install` puts where, and the Debian package CPack makes of it. Only the game
# goes in: the test and content tools stay in the build folder.
include(GNUInstallDirs)

set(QS_ICON_SVG ${CMAKE_CURRENT_SOURCE_DIR}/assets/pictures/app/icon.svg)
# The sizes menus and launchers look for before they fall back to the scalable icon.
set(QS_ICON_SIDES 48 64 128 256)

add_executable(quarvel-icon src/tools/icon_main.cpp)
target_link_libraries(quarvel-icon PRIVATE qs_platform qs_warnings)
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

# A game goes where Debian keeps games; its content beside the other programs' data.
set(QS_INSTALL_GAMESDIR games)
set(QS_INSTALLED_ASSETS ${CMAKE_INSTALL_DATADIR}/quarvel/assets)
set(QS_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/quarvel)
# The installed game finds its content beside itself, wherever the tree was installed to.
file(RELATIVE_PATH QS_ASSETS_FROM_PROGRAM /${QS_INSTALL_GAMESDIR} /${QS_INSTALLED_ASSETS})
target_compile_definitions(quarvel PRIVATE QS_ASSETS_FROM_PROGRAM="${QS_ASSETS_FROM_PROGRAM}" QS_VERSION="${PROJECT_VERSION}")

# The names software centres and the desktop know the game by, and its home page.
set(QS_APP_ID station.quarvel.quarvel)
# A release names its own with -DQS_HOMEPAGE=https://.../; until then the placeholder's host is
# one that can never resolve, so the links lead nowhere rather than to someone else's site.
set(QS_HOMEPAGE_PLACEHOLDER "https://quarvel-station.invalid/")
set(QS_HOMEPAGE ${QS_HOMEPAGE_PLACEHOLDER} CACHE STRING "The game's home page, which also serves the screenshot")
if(NOT QS_HOMEPAGE MATCHES "^https://[^/ ]+/([^ ]*/)?$")
  # The screenshot's address is the home page's with a file name after it.
  message(WARNING "QS_HOMEPAGE '${QS_HOMEPAGE}' is no https address ending in '/'; "
                  "the package names the placeholder ${QS_HOMEPAGE_PLACEHOLDER} instead")
  set(QS_HOMEPAGE ${QS_HOMEPAGE_PLACEHOLDER})
endif()
if(QS_HOMEPAGE MATCHES "^https://[^/]*\\.invalid/")
  message(STATUS "QS_HOMEPAGE is a placeholder (${QS_HOMEPAGE}): the package's home page and screenshot "
                 "links lead nowhere until -DQS_HOMEPAGE names the real site")
endif()
configure_file(packaging/quarvel.metainfo.xml.in ${CMAKE_CURRENT_BINARY_DIR}/${QS_APP_ID}.metainfo.xml @ONLY)

# Debian wants its documents compressed, reproducibly (no name, no time stamp).
find_program(QS_GZIP gzip REQUIRED)
set(QS_GZIPPED)
foreach(doc packaging/quarvel.6 packaging/debian/changelog)
  get_filename_component(doc_name ${doc} NAME)
  set(gz ${CMAKE_CURRENT_BINARY_DIR}/packaging/${doc_name}.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/packaging
    COMMAND ${QS_GZIP} -9n -c ${CMAKE_CURRENT_SOURCE_DIR}/${doc} > ${gz}
    DEPENDS ${doc}
    COMMENT "Compressing ${doc_name}")
  list(APPEND QS_GZIPPED ${gz})
endforeach()
add_custom_target(quarvel-docs ALL DEPENDS ${QS_GZIPPED})

install(TARGETS quarvel RUNTIME DESTINATION ${QS_INSTALL_GAMESDIR})
# The C runtime's start files bring the compiler's name, a section nothing reads.
install(CODE "execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment
  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${QS_INSTALL_GAMESDIR}/quarvel\" COMMAND_ERROR_IS_FATAL ANY)")
# The fonts come from fonts-dejavu-core; the tree's copies only serve a game run from source.
install(DIRECTORY assets/ DESTINATION ${QS_INSTALLED_ASSETS} PATTERN fonts EXCLUDE)
install(FILES packaging/quarvel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QS_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME quarvel.svg)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${QS_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/quarvel.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz packaging/debian/copyright DESTINATION ${QS_DOCDIR})
install(FILES packaging/debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME quarvel)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quarvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Quarvel Station maintainers <maintainers@quarvel-station.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "point-and-click escape game in an underground railway station")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Locked in an underground railway station after the last train, the player
looks closer at its places, picks up what lies about, opens locks and solves
the puzzles of its rooms to find the way out.")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QS_HOMEPAGE})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the game links, with the versions it was built against, as dpkg-shlibdeps reads them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
# The walkthrough and rating pages open in the desktop's browser.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_STRIP_FILES ON)
# Folders the package owns are made as root's, whoever builds it.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
