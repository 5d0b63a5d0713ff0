# The Debian package, built with "cpack -G DEB" in the build folder. Its dependencies are read
# from the installed programs by dpkg-shlibdeps, so they follow whatever Qt the build used.
set(CPACK_PACKAGE_NAME lumera)
set(CPACK_PACKAGE_VENDOR ${LUMERA_MAKER})
# The version the about box shows.
set(CPACK_PACKAGE_VERSION ${LUMERA_VERSION_TEXT})
set(CPACK_PACKAGE_CONTACT ${LUMERA_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${LUMERA_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reader for short articles on the weekly Torah portion")
# Debian's tools show the long description as it is: lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "Lumera opens on the article for this week's Torah portion, worked out\n"
    "from the Hebrew calendar, and lets the reader move between sixty short\n"
    "English articles, choose one from an index with bookmarks, search them\n"
    "all, change the font, copy and print. lumera-cli answers the same\n"
    "questions from the command line.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${LUMERA_WEB_SITE}/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt finds its window-system plugins at run time, so no library link names them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
# Opening the web site and the update page goes through the desktop's browser; Read Aloud speaks
# through speech-dispatcher where the desktop runs it (flite's library is linked in).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-speech-speechd-plugin")
set(CPACK_STRIP_FILES ON)
# The files' times in the package are the release's (LUMERA_RELEASE_EPOCH).
configure_file(${CMAKE_SOURCE_DIR}/cmake/CPackOptions.cmake.in ${CMAKE_BINARY_DIR}/CPackOptions.cmake
               @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackOptions.cmake)
include(CPack)
