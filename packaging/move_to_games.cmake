# Debian keeps games in /usr/games; `cmake --install` keeps the usual bin/ elsewhere. The menu
# entry names the executable by its full path, so the game is listed and starts even in a session
# whose PATH leaves /usr/games out (root's, for one).
set(staged ${CPACK_TEMPORARY_DIRECTORY}/usr)
file(MAKE_DIRECTORY ${staged}/games)
file(RENAME ${staged}/bin/strike ${staged}/games/strike)
file(REMOVE_RECURSE ${staged}/bin)
set(entry ${staged}/share/applications/strike.desktop)
file(READ ${entry} text)
string(REGEX REPLACE "\nExec=strike\n" "\nExec=/usr/games/strike\n" text "${text}")
file(WRITE ${entry} "${text}")
