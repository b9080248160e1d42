#!/bin/sh
# install_check.sh CMAKE BUILD PLAYERS: installs BUILD into a prefix of its own, checks that every piece the
# program loads at run time is there, and runs PLAYERS from the prefix's bin folder, where it finds the players
# as the installed program does.
set -eu
cmake=$1 build=$2 players=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" > /dev/null
missing=0
for piece in bin/vellumo bin/vellumo_webview.so bin/vellumo_media.so lib/vellumo/vellumo-svgdraw lib/vellumo/libFlashLite-1.1.so \
    lib/vellumo/libFlashLite-2.0.so lib/vellumo/libFlashLite-2.1.so lib/vellumo/libFlashLite-3.1.5.so; do
    [ -e "$prefix/$piece" ] || { echo "not installed: $piece"; missing=1; }
done
[ $missing = 0 ]
cp "$players" "$prefix/bin/"
env -u VELLUMO_LIB_DIR "$prefix/bin/$(basename "$players")"
