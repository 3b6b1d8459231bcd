# Debian keeps games in /usr/games; `cmake --install` keeps the usual bin/ elsewhere.
set(staged ${CPACK_TEMPORARY_DIRECTORY}/usr)
file(MAKE_DIRECTORY ${staged}/games)
file(RENAME ${staged}/bin/strike ${staged}/games/strike)
file(REMOVE_RECURSE ${staged}/bin)
