# The Debian package: `cpack -G DEB` in the build directory makes gridora_<version>_<arch>.deb,
# its dependencies computed by dpkg-shlibdeps from the installed programs.
set(CPACK_PACKAGE_NAME gridora)
set(CPACK_PACKAGE_VENDOR "Gridora developers")
set(CPACK_PACKAGE_CONTACT "Gridora developers <gridora@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "nonogram picture puzzle game, editor and converter")
set(CPACK_PACKAGE_DESCRIPTION
    "Gridora plays black-and-white and colour nonograms with the mouse, with undo, checkpoints, line status signs and a solved notice; authors make puzzles in it. gdrconv converts .ejp clue files into .gdr puzzle files.")
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
