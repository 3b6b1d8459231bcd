# The Debian package (scripts/package.sh): its library dependencies are read off the executable
# by dpkg-shlibdeps; the fonts the interface lays its text in are named here, since nothing links
# them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME strike)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Strike Campaign developers <strike@strikecampaign.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "single-player campaign of short first-person missions")
set(CPACK_PACKAGE_DESCRIPTION
    "Strike Campaign is a first-person shooter played alone: short missions\n"
    "across a campaign map, weapons to buy and upgrade between them, and stars\n"
    "to earn for each mission.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, fonts-wqy-microhei")
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/move_to_games.cmake)
include(CPack)
