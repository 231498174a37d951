# The Debian packages: cpack in a build folder makes tandle_<version>_<arch>.deb (the reader,
# its sound module, the tools, the menu entry) and tandle-data_<version>_all.deb (the sample
# books with their pictures and word sounds, the help and the icons, the same on every
# machine) from the install rules' two components, reader and data. The reader's library
# dependencies are found by dpkg-shlibdeps; what is loaded at run time without being linked
# (Qt's window-system plugins, the sound back end, the reader's font) is named here. The
# maintainer scripts make the program folder under /var/lib, and never replace or delete what
# is in it.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tandle)
set(CPACK_PACKAGE_VENDOR "The Tandle maintainers")
set(CPACK_PACKAGE_CONTACT "The Tandle maintainers <maintainers@users.noreply.c-seed-18a280d8.example>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_TANDLE_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/strip-notes.cmake)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL reader data)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_DEBIAN_READER_PACKAGE_NAME tandle)
set(CPACK_DEBIAN_READER_DESCRIPTION
"reading program for children of five to seven
Tandle helps children of five to seven read sixteen graded story books,
one page at a time, with a rhyming-word question on most pages and every
word to be heard. A teacher side keeps the children's names, a teacher
password, a tracking log and exercise settings.
.
The package holds the reader and the tools tandle-admin and tandle-story;
the sample books, the help and the icons are in tandle-data. The
settings, names and tracking log live in /var/lib/tandle.")
set(CPACK_DEBIAN_READER_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_READER_PACKAGE_DEPENDS
  "tandle-data (= ${PROJECT_VERSION}), qt6-qpa-plugins, fonts-liberation, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good")
# The reader runs natively on a Wayland desktop with Qt's Wayland plugin, through XWayland
# without it.
set(CPACK_DEBIAN_READER_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_DEBIAN_READER_PACKAGE_CONTROL_EXTRA
  ${PROJECT_SOURCE_DIR}/packaging/postinst ${PROJECT_SOURCE_DIR}/packaging/postrm)

set(CPACK_DEBIAN_DATA_PACKAGE_NAME tandle-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_DATA_DESCRIPTION
"sample story books, help and icons for the Tandle reader
Tandle helps children of five to seven read sixteen graded story books,
one page at a time, with a rhyming-word question on most pages.
.
This package holds the sixteen sample story books with their pictures and
word sounds, the reader's help pages and its icons.")

include(CPack)
