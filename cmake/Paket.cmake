# What a Debian package holds beside the three programs, and how cpack builds it:
#   cd build && cpack -G DEB
set(RES ${PROJECT_SOURCE_DIR}/resources)

# Menu entry, AppStream metainfo and the icon in several sizes and as SVG.
install(FILES ${RES}/mietspiegel.desktop DESTINATION share/applications)
install(FILES ${RES}/de.quartierbund.mietspiegel.metainfo.xml DESTINATION share/metainfo)
foreach(groesse 16 32 48 64 128 256)
  install(FILES ${RES}/icons/${groesse}x${groesse}/mietspiegel.png
          DESTINATION share/icons/hicolor/${groesse}x${groesse}/apps)
endforeach()
install(FILES ${RES}/icons/mietspiegel.svg DESTINATION share/icons/hicolor/scalable/apps)

# The tool's man page, compressed as Debian installs man pages.
set(MANPAGE ${CMAKE_CURRENT_BINARY_DIR}/mietspiegel-auswertung.1.gz)
add_custom_command(OUTPUT ${MANPAGE}
  COMMAND sh -c "gzip -9 -n -c \"$0\" > \"$1\"" ${RES}/mietspiegel-auswertung.1 ${MANPAGE}
  DEPENDS ${RES}/mietspiegel-auswertung.1 VERBATIM)
add_custom_target(manpage ALL DEPENDS ${MANPAGE})
install(FILES ${MANPAGE} DESTINATION share/man/man1)

# The web server's systemd units, not enabled by the package, and the README
# that shows how to run it behind a reverse proxy.
install(FILES ${RES}/mietspiegel-web.service ${RES}/mietspiegel-web.socket
        DESTINATION lib/systemd/system)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION share/doc/mietspiegel)

# The fonts are compiled into the programs; their licence goes along.
install(FILES ${RES}/schriften/OFL.txt DESTINATION share/doc/mietspiegel RENAME OFL-Schriften.txt)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mietspiegel)
set(CPACK_PACKAGE_VENDOR "Quartierbund e. V.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Mietspiegelrechner der Stadt Haldenfurt")
set(CPACK_PACKAGE_DESCRIPTION
    "Ermittelt die Mietspanne einer Wohnung nach dem Mietspiegel der Stadt Haldenfurt\n\
und zeigt die Auswertung als A4-Seiten zum Drucken oder Speichern als PDF.\n\
mietspiegel-auswertung erstellt dieselbe Auswertung ohne Fenster,\n\
mietspiegel-web zeigt sie als Webseiten (systemd-Dienst mietspiegel-web).")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Quartierbund e. V. <mietspiegel@quartierbund-haldenfurt.de>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.quartierbund-haldenfurt.de")
# Depends from the libraries the programs link (dpkg-shlibdeps): the Qt 6
# runtime, whose libqt6gui6 brings the platform plugins, fontconfig and the C
# and C++ runtimes; and Qt's German texts, which the program loads.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
include(CPack)
