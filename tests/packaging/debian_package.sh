#!/bin/sh
# Unpacks the Debian package into a throwaway root and checks what a player's machine gets: the
# game in /usr/games and running, its desktop files, and the dependencies dpkg will fetch.
#   debian_package.sh PACKAGE_DIR VERSION
set -eu
deb=$1/strike_$2_amd64.deb version=$2
[ -f "$deb" ] || { echo "no package at $deb"; exit 1; }
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"

for f in usr/games/strike usr/share/applications/strike.desktop \
  usr/share/metainfo/io.github.strikecampaign.Strike.metainfo.xml usr/share/man/man6/strike.6.gz \
  usr/share/doc/strike/copyright usr/share/doc/strike/changelog.gz \
  usr/share/icons/hicolor/64x64/apps/strike.png usr/share/icons/hicolor/128x128/apps/strike.png \
  usr/share/icons/hicolor/256x256/apps/strike.png; do
  [ -s "$root/$f" ] || { echo "not in the package: $f"; exit 1; }
done
[ ! -e "$root/usr/bin" ] || { echo "the package puts files in /usr/bin"; exit 1; }
got=$("$root/usr/games/strike" --version)
[ "$got" = "strike $version" ] || { echo "packaged strike --version says '$got'"; exit 1; }

# The menu entry starts the packaged game whatever the session's PATH.
entry=$root/usr/share/applications/strike.desktop
exec_line=$(grep '^Exec=' "$entry")
[ "$exec_line" = "Exec=/usr/games/strike" ] || { echo "the packaged menu entry runs '$exec_line'"; exit 1; }
desktop-file-validate "$entry"

# Linked libraries come from dpkg-shlibdeps; the fonts and the GL and EGL loaders are opened at
# run time, so the package must name them itself.
depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/^ *//; s/[ (].*//')
for needed in fonts-noto-cjk fonts-wqy-microhei libgl1 libegl1 libc6 libsqlite3-0 libsdl2-2.0-0 \
  libsdl2-mixer-2.0-0 libepoxy0 libfreetype6 libfontconfig1; do
  echo "$depends" | grep -qx "$needed" || { echo "Depends lacks $needed:" $depends; exit 1; }
done
echo "$depends" | grep -q '^libbullet' || { echo "Depends lacks Bullet:" $depends; exit 1; }
# A description written as several CMake arguments arrives as a list, joined by semicolons.
description=$(dpkg-deb -f "$deb" Description)
case $description in *";"*) echo "the description carries list separators: $description"; exit 1 ;; esac
echo "$description" | grep -qx ' across a campaign map, weapons to buy and upgrade between them, and stars' ||
  { echo "the long description is not laid out line by line: $description"; exit 1; }
[ "$(dpkg-deb -f "$deb" Section)" = games ] || { echo "the package is not in the games section"; exit 1; }
echo "debian package ok"
