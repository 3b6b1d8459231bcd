#!/bin/sh
# Installs the build into a throwaway prefix and plays the installed game: its version, a
# short headless script, and the desktop files the validators accept.
#   installed_game.sh BUILD_DIR VERSION
set -eu
build=$1 version=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

got=$("$prefix/bin/strike" --version)
[ "$got" = "strike $version" ] || { echo "installed strike --version says '$got'"; exit 1; }
played=$(printf 'launch\nexpect scene == Boot\n' | "$prefix/bin/strike" --headless 2>&1) ||
  { echo "installed strike --headless failed: $played"; exit 1; }

for f in share/applications/strike.desktop share/metainfo/io.github.strikecampaign.Strike.metainfo.xml \
  share/man/man6/strike.6.gz share/doc/strike/copyright \
  share/icons/hicolor/64x64/apps/strike.png share/icons/hicolor/128x128/apps/strike.png \
  share/icons/hicolor/256x256/apps/strike.png; do
  [ -s "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
for size in 64 128 256; do
  file "$prefix/share/icons/hicolor/${size}x${size}/apps/strike.png" | grep -q "PNG image data, $size x $size, 8-bit/color RGBA" ||
    { echo "the ${size}px icon is not a ${size}x${size} RGBA PNG"; exit 1; }
done
desktop-file-validate "$prefix/share/applications/strike.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/io.github.strikecampaign.Strike.metainfo.xml" >/dev/null
# The man page says what --help says, option by option.
for option in $("$prefix/bin/strike" --help | sed -n 's/^  \(--[a-z-]*\).*/\1/p'); do
  zcat "$prefix/share/man/man6/strike.6.gz" | grep -q "^\.B $(echo "$option" | sed 's/-/\\\\-/g')" ||
    { echo "the man page lacks $option"; exit 1; }
done
echo "installed game ok"
