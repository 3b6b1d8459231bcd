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

depends=$(dpkg-deb -f "$deb" Depends)
for needed in fonts-noto-cjk fonts-wqy-microhei libc6 libsqlite3-0 libbullet; do
  echo "$depends" | grep -q "$needed" || { echo "Depends lacks $needed: $depends"; exit 1; }
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || { echo "the package is not in the games section"; exit 1; }
echo "debian package ok"
