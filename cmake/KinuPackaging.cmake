# The Debian package of what `cmake --install` puts under the prefix (the
# library, its headers and CMake package, kinu_module and the licences):
# `cpack -G DEB` in a build folder, as scripts/package does, writes
# kinu-module_<version>_<arch>.deb, installable with
# `apt install ./kinu-module_*.deb`. Its dependencies are those of its
# programs' libraries (dpkg-shlibdeps: the Qt 6 libraries, QCoro, Boost.JSON)
# and the QML modules the module's QML imports, which no library names (the
# plugins it loads, the FFmpeg media backend and the SVG image format, come
# with libqt6multimedia6 and libqt6svg6, which the library links; the SQLite driver of the
# offline database, which Qt SQL loads, with libqt6sql6-sqlite).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kinu-module)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR KINU)
set(CPACK_PACKAGE_CONTACT "KINU SDK Module maintainers <sdk@kinu.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "KINU SDK Module: a movement-health module for Qt Quick hosts")
set(CPACK_PACKAGE_DESCRIPTION
  "The module as a shared library with its C++ embedding API (kinu::EmbeddedModule), its CMake package KinuModule and the desktop module kinu_module, which a host runs over stdio.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-templates, qml6-module-qtquick-window, qml6-module-qtqml-workerscript, qml6-module-qtmultimedia, libqt6sql6-sqlite")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}\n ${CPACK_PACKAGE_DESCRIPTION}")
include(CPack)
