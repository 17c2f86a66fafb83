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

# The man pages with the version of project(), compressed as Debian installs
# them. tool_tests hold the tool's page against its --help.
set(MANPAGES mietspiegel mietspiegel-auswertung mietspiegel-web)
set(MANPAGE_ARCHIVES)
foreach(seite ${MANPAGES})
  configure_file(${RES}/${seite}.1.in ${CMAKE_CURRENT_BINARY_DIR}/${seite}.1 @ONLY)
  set(archiv ${CMAKE_CURRENT_BINARY_DIR}/${seite}.1.gz)
  add_custom_command(OUTPUT ${archiv}
    COMMAND sh -c "gzip -9 -n -c \"$0\" > \"$1\"" ${CMAKE_CURRENT_BINARY_DIR}/${seite}.1 ${archiv}
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${seite}.1 VERBATIM)
  list(APPEND MANPAGE_ARCHIVES ${archiv})
endforeach()
set(MANSEITE_WERKZEUG ${CMAKE_CURRENT_BINARY_DIR}/mietspiegel-auswertung.1)
add_custom_target(manpage ALL DEPENDS ${MANPAGE_ARCHIVES})
install(FILES ${MANPAGE_ARCHIVES} DESTINATION share/man/man1)

# The web server's systemd units, not enabled by the package, and the README
# that shows how to run it behind a reverse proxy.
install(FILES ${RES}/mietspiegel-web.service ${RES}/mietspiegel-web.socket
        DESTINATION lib/systemd/system)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION share/doc/mietspiegel)

# The fonts are compiled into the programs; their licence goes along.
install(FILES ${RES}/schriften/OFL.txt DESTINATION share/doc/mietspiegel RENAME OFL-Schriften.txt)

# The machine-readable copyright file: our code and the fonts, with the OFL's
# text taken from OFL.txt, each line indented and blank lines as " .".
file(READ ${RES}/schriften/OFL.txt OFL_TEXT)
string(FIND "${OFL_TEXT}" "SIL OPEN FONT LICENSE" OFL_ANFANG)
string(SUBSTRING "${OFL_TEXT}" ${OFL_ANFANG} -1 OFL_TEXT)
string(STRIP "${OFL_TEXT}" OFL_TEXT)
string(REGEX REPLACE "\n\n" "\n.\n" OFL_TEXT "${OFL_TEXT}")
string(REGEX REPLACE "\n" "\n " OFL_TEXT " ${OFL_TEXT}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${RES}/schriften/OFL.txt)
configure_file(${RES}/copyright.in ${CMAKE_CURRENT_BINARY_DIR}/copyright @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright DESTINATION share/doc/mietspiegel)

# The Debian changelog, compressed; scripts/paket_pruefen.sh checks that its
# newest entry names the package's version.
set(CHANGELOG ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz)
add_custom_command(OUTPUT ${CHANGELOG}
  COMMAND sh -c "gzip -9 -n -c \"$0\" > \"$1\"" ${RES}/changelog ${CHANGELOG}
  DEPENDS ${RES}/changelog VERBATIM)
add_custom_target(changelog ALL DEPENDS ${CHANGELOG})
install(FILES ${CHANGELOG} DESTINATION share/doc/mietspiegel)

# Tags that cannot apply to a package CPack builds, each with its reason.
install(FILES ${RES}/lintian-overrides DESTINATION share/lintian/overrides RENAME mietspiegel)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mietspiegel)
set(CPACK_PACKAGE_VENDOR "Quartierbund e. V.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# A Debian revision: the package is not native, so its changelog is changelog.Debian.gz.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Mietspiegelrechner der Stadt Haldenfurt")
# Lines of at most 80 characters (lintian: extended-description-line-too-long).
set(CPACK_PACKAGE_DESCRIPTION
    "Ermittelt die Mietspanne einer Wohnung nach dem Mietspiegel der Stadt\n\
Haldenfurt und zeigt die Auswertung als A4-Seiten zum Drucken oder Speichern\n\
als PDF. mietspiegel-auswertung erstellt dieselbe Auswertung ohne Fenster,\n\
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
