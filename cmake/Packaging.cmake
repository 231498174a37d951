# The Debian package: cpack in a build folder makes tandle_<version>_<arch>.deb from the
# install rules. Its library dependencies are found by dpkg-shlibdeps; what is loaded at run
# time without being linked (Qt's window-system plugins, the sound back end, the reader's
# font) is named here. The maintainer scripts make the program folder under /var/lib, and
# never replace or delete what is in it.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tandle)
set(CPACK_PACKAGE_VENDOR "The Tandle maintainers")
set(CPACK_PACKAGE_CONTACT "The Tandle maintainers <maintainers@users.noreply.c-seed-18a280d8.example>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reading program for children of five to seven")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Tandle helps children of five to seven read sixteen graded story books,
one page at a time, with a rhyming-word question on most pages and every
word to be heard. A teacher side keeps the children's names, a teacher
password, a tracking log and exercise settings.
.
The package holds the reader, the sample books with their pictures and
word sounds, the help, and the tools tandle-admin and tandle-story. The
settings, names and tracking log live in /var/lib/tandle.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, fonts-liberation, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
  ${PROJECT_SOURCE_DIR}/packaging/postinst ${PROJECT_SOURCE_DIR}/packaging/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
