# The Debian package (scripts/package.sh): its library dependencies are read off the executable
# by dpkg-shlibdeps; what the game opens at run time without linking it is named here: the fonts
# the interface lays its text in, and the OpenGL and EGL libraries that SDL and libepoxy load
# (GLX for the window, EGL for --offscreen and Wayland), which bring Mesa's drivers with them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME strike)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Strike Campaign developers <strike@strikecampaign.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "single-player campaign of short first-person missions")
# One string: separate arguments would become a list, its semicolons left in the text.
set(CPACK_PACKAGE_DESCRIPTION
    "Strike Campaign is a first-person shooter played alone: short missions\n\
across a campaign map, weapons to buy and upgrade between them, and stars\n\
to earn for each mission.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, fonts-wqy-microhei, libgl1, libegl1")
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/move_to_games.cmake)
include(CPack)
