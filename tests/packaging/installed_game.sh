#!/bin/sh
# Installs the build into a throwaway prefix and plays the installed game: its version, a
# short headless script, the desktop files the validators accept, and the README's gallery named
# in the AppStream file.
#   installed_game.sh BUILD_DIR VERSION README
set -eu
build=$1 version=$2 readme=$3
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
# Software centres show the README's gallery: every picture, in the README's order, under its
# caption there, the first one the default.
metainfo=$prefix/share/metainfo/io.github.strikecampaign.Strike.metainfo.xml
wanted=$(grep -o '!\[[^]]*\](docs/[^)]*)' "$readme" | sed 's/^!\[\(.*\)\](\(.*\))$/\1|\2/')
[ -n "$wanted" ] || { echo "the README's gallery was not found: $wanted"; exit 1; }
shown=$(sed -n -e 's/^ *<caption>\(.*\)<\/caption>$/\1/p' -e 's/^ *<image>https:[^<]*\/\(docs\/[^<]*\)<\/image>$/|\1/p' \
  "$metainfo" | sed 's/&amp;/\&/g' | paste -d '' - -)
[ "$shown" = "$wanted" ] || { printf 'the AppStream screenshots are\n%s\nnot the README'"'"'s\n%s\n' "$shown" "$wanted"; exit 1; }
grep -q '<screenshot type="default">' "$metainfo" || { echo "no default screenshot"; exit 1; }
for picture in $(echo "$wanted" | cut -d'|' -f2); do
  [ -s "$(dirname "$readme")/$picture" ] || { echo "the README shows $picture, which is not there"; exit 1; }
done
# The man page says what --help says, option by option.
for option in $("$prefix/bin/strike" --help | sed -n 's/^  \(--[a-z-]*\).*/\1/p'); do
  zcat "$prefix/share/man/man6/strike.6.gz" | grep -q "^\.B $(echo "$option" | sed 's/-/\\\\-/g')" ||
    { echo "the man page lacks $option"; exit 1; }
done
echo "installed game ok"
