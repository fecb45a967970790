# Install layout (Filesystem Hierarchy Standard) and the Debian package.
#   games/laneshift                   the game (Debian keeps games in /usr/games)
#   share/laneshift/                  its assets: data/, fonts/, audio/
#   share/applications/, share/icons/, share/metainfo/   desktop integration
#   share/man/man6/laneshift.6.gz     the manual page
#   share/doc/laneshift/              copyright and changelog
# The installed game finds share/laneshift from its own place (../share/laneshift).
include(GNUInstallDirs)

set(LANESHIFT_APP_ID io.github.laneshift.Laneshift)
set(LANESHIFT_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/laneshift)
set(LANESHIFT_ICON_SIZES 32 48 64 128 256 512)

install(TARGETS laneshift RUNTIME DESTINATION games)

# Designer data and the synthesized sounds, without the build's stamp files.
install(DIRECTORY ${LANESHIFT_ASSET_DIR}/data ${LANESHIFT_ASSET_DIR}/audio
  DESTINATION ${LANESHIFT_SHARE_DIR}
  PATTERN ".*" EXCLUDE)
# The typefaces come from Debian's font packages: the install links to them
# rather than carrying copies. The links are relative to where the install
# ends up, so a package's tree stays whole wherever it is unpacked.
foreach(font IN LISTS LANESHIFT_FONTS)
  get_filename_component(font_name ${font} NAME)
  install(CODE "
    set(folder \"\${CMAKE_INSTALL_PREFIX}/${LANESHIFT_SHARE_DIR}/fonts\")
    file(RELATIVE_PATH target \"\${folder}\" \"${font}\")
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${folder}\")
    file(CREATE_LINK \"\${target}\" \"\$ENV{DESTDIR}\${folder}/${font_name}\" SYMBOLIC)
    message(STATUS \"Linking: \$ENV{DESTDIR}\${folder}/${font_name} -> \${target}\")")
endforeach()

# The manual page and the changelog, compressed as Debian keeps them (no
# time stamp in the gzip header, so a rebuild gives the same bytes).
set(LANESHIFT_DOC_DIR ${CMAKE_BINARY_DIR}/packaging)
foreach(doc laneshift.6 changelog)
  set(source ${PROJECT_SOURCE_DIR}/packaging/debian/${doc})
  add_custom_command(OUTPUT ${LANESHIFT_DOC_DIR}/${doc}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${LANESHIFT_DOC_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${LANESHIFT_DOC_DIR}/${doc}
    COMMAND gzip -9nf ${LANESHIFT_DOC_DIR}/${doc}
    DEPENDS ${source}
    COMMENT "Compressing ${doc}")
  list(APPEND LANESHIFT_DOC_FILES ${LANESHIFT_DOC_DIR}/${doc}.gz)
endforeach()
add_custom_target(laneshift_docs ALL DEPENDS ${LANESHIFT_DOC_FILES})
install(FILES ${LANESHIFT_DOC_DIR}/laneshift.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${LANESHIFT_DOC_DIR}/changelog.gz ${PROJECT_SOURCE_DIR}/packaging/debian/copyright
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Launcher icons, drawn at build time by the content layer.
set(LANESHIFT_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(LANESHIFT_ICON_STAMP ${LANESHIFT_ICON_DIR}/.drawn)
add_custom_command(OUTPUT ${LANESHIFT_ICON_STAMP}
  COMMAND laneshift_make_icons ${LANESHIFT_ICON_DIR} ${LANESHIFT_ICON_SIZES}
  COMMAND ${CMAKE_COMMAND} -E touch ${LANESHIFT_ICON_STAMP}
  DEPENDS laneshift_make_icons
  COMMENT "Drawing the launcher icons")
add_custom_target(laneshift_icons ALL DEPENDS ${LANESHIFT_ICON_STAMP})
foreach(size IN LISTS LANESHIFT_ICON_SIZES)
  install(FILES ${LANESHIFT_ICON_DIR}/${size}x${size}/laneshift.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${LANESHIFT_APP_ID}.png)
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/packaging/linux/${LANESHIFT_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# Software centres fetch the screenshots from the project's web site, where
# docs/ is published; the install carries the same pictures for offline use.
set(LANESHIFT_HOMEPAGE "https://laneshift.github.io" CACHE STRING
  "Web site the AppStream metadata links to (its screenshots/ holds docs/ shots)")
configure_file(${PROJECT_SOURCE_DIR}/packaging/linux/${LANESHIFT_APP_ID}.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/${LANESHIFT_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${LANESHIFT_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/docs/front-menu.png ${PROJECT_SOURCE_DIR}/docs/play-tps.png
  ${PROJECT_SOURCE_DIR}/docs/play-nitro-tps.png ${PROJECT_SOURCE_DIR}/docs/gallery-cars.png
  DESTINATION ${LANESHIFT_SHARE_DIR}/screenshots)

# cpack -G DEB (from the build folder) writes laneshift_<version>_<arch>.deb.
set(CPACK_PACKAGE_NAME laneshift)
set(CPACK_PACKAGE_VENDOR "Laneshift developers")
set(LANESHIFT_MAINTAINER "Laneshift developers <developers@laneshift.github.io>" CACHE STRING
  "Maintainer of the Debian package (name and address)")
set(CPACK_PACKAGE_CONTACT "${LANESHIFT_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Endless highway driving game")
set(CPACK_PACKAGE_DESCRIPTION
  "Weave through traffic on an endless highway, collect coins and nitro, and\n"
  "unlock faster cars. Laneshift is made for phones and plays on the desktop\n"
  "with the keyboard or the mouse.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_INSTALL_DIRECTORY laneshift)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${LANESHIFT_HOMEPAGE}")
# Debian ships binaries without their symbols.
set(CPACK_STRIP_FILES ON)
# dpkg-shlibdeps names the Debian packages of the libraries the game links
# (SDL2, GLES, OpenAL, Bullet, SQLite, toml++, the C and C++ runtimes) with
# their versions; SDL opens EGL at run time, and the fonts are linked to.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl1, fonts-bebas-neue, fonts-inter")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libegl-mesa0, libgl1-mesa-dri")
include(CPack)
