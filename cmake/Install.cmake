# SPDX-License-Identifier: MIT
# What `cmake --install` puts under the prefix, and the Debian package CPack builds from it.
# Only the program goes in: tests, benchmarks and tools/paint_skin have no install rules.
include(GNUInstallDirs)

# qt_standard_project_setup() gives executables an $ORIGIN/../lib search path; ours links only
# system libraries, so the installed one carries none.
set_target_properties(lyrantel PROPERTIES INSTALL_RPATH "")
install(TARGETS lyrantel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/app/lyrantel.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/app/io.github.lyrantel.Lyrantel.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# tools/paint_skin paints the icon at each size of the icon theme, and as SVG.
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/ui/skin/icons/lyrantel_${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME lyrantel.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/ui/skin/icons/lyrantel.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The licence in the machine-readable form and the changelog, both where Debian looks for them;
# gzip -n keeps the compressed file the same from build to build.
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/lyrantel)
find_program(GZIP_PROGRAM gzip REQUIRED)
add_custom_command(OUTPUT changelog.Debian.gz
  COMMAND ${GZIP_PROGRAM} -9nc ${PROJECT_SOURCE_DIR}/cmake/debian/changelog > changelog.Debian.gz
  DEPENDS ${PROJECT_SOURCE_DIR}/cmake/debian/changelog VERBATIM)
add_custom_target(package_changelog ALL DEPENDS changelog.Debian.gz)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/debian/copyright
  ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz DESTINATION ${doc_dir})
install(FILES ${PROJECT_SOURCE_DIR}/cmake/debian/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME lyrantel)

# The man pages, in English and in Russian, are written from the program's own --help and --version
# in each language, so the two never disagree. help2man reads the text as UTF-8 in the C.UTF-8
# locale, which it also hands to the program: a script of each language starts the program with
# LANGUAGE set after that. It takes the Russian page's name line from a file, as it would not read
# one from its command line as UTF-8.
find_program(HELP2MAN_PROGRAM help2man)
if(HELP2MAN_PROGRAM)
  set(man_languages en ru)
  set(man_name_en "--name=compose media playlists (M3U, PLS, WPL, XSPF)")
  set(man_name_ru "--include=${PROJECT_SOURCE_DIR}/cmake/lyrantel.ru.h2m")
  set(man_pages)
  foreach(language ${man_languages})
    file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/man/${language}/lyrantel
      CONTENT "#!/bin/sh\nLANGUAGE=${language} exec '$<TARGET_FILE:lyrantel>' \"$@\"\n"
      FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE)
    add_custom_command(OUTPUT man/${language}/lyrantel.1.gz
      COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
        ${HELP2MAN_PROGRAM} --no-info --locale=C.UTF-8 --section=1 "${man_name_${language}}"
        --output=man/${language}/lyrantel.1 man/${language}/lyrantel
      COMMAND ${GZIP_PROGRAM} -9nf man/${language}/lyrantel.1
      DEPENDS lyrantel ${PROJECT_SOURCE_DIR}/cmake/lyrantel.ru.h2m VERBATIM)
    list(APPEND man_pages man/${language}/lyrantel.1.gz)
  endforeach()
  add_custom_target(man_page ALL DEPENDS ${man_pages})
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/man/en/lyrantel.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/man/ru/lyrantel.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man1)
else()
  message(WARNING "help2man not found: the build writes no man page (tools/install-deps.sh)")
endif()

set(CPACK_PACKAGE_NAME lyrantel)
set(CPACK_PACKAGE_VENDOR "Lyrantel developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "composer of media playlists (M3U, PLS, WPL, XSPF)")
set(CPACK_PACKAGE_DESCRIPTION
  "Lyrantel walks drives and folders, lists their media files, and builds a\n\
playlist from them that it saves as M3U, PLS, WPL or XSPF or hands straight\n\
to a player.")
set(CPACK_PACKAGE_CONTACT "Lyrantel developers <lyrantel@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The first packaging of the upstream version, as cmake/debian/changelog says.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://example.org/lyrantel")
# dpkg-shlibdeps (dpkg-dev) works out Depends from the libraries the executable links; the code-page
# detector and the tag reader are loaded when first used, so it can't see them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libuchardet0, libtagc0")
# Qt's own texts of standard dialogs in the chosen language; the program runs without them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)

include(CPack)
