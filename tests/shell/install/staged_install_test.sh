#!/bin/sh
# Installs the build into a staging folder under /usr, then checks the desktop entry and,
# on the staged data folders, the four file types and their default application.
set -eu
build="$1"
for tool in desktop-file-validate update-mime-database update-desktop-database gio; do
    command -v "$tool" > /dev/null || { echo "$tool is not installed"; exit 77; }
done
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage" cmake --install "$build" --prefix /usr > /dev/null
share="$stage/usr/share"
test -x "$stage/usr/bin/quillora"
# The scanner helper lies beside the program and finds its libraries there.
test -x "$stage/usr/bin/scanrelay"
sane="$stage/sane"
mkdir "$sane"
: > "$sane/dll.conf"
SANE_CONFIG_DIR="$sane" "$stage/usr/bin/scanrelay" --list-sources
test -f "$share/quillora/strings/Localizable.strings"
test -f "$share/icons/hicolor/scalable/apps/quillora.svg"
# The shipped banks come with the resources, their sources and the build's mark do not.
test -f "$share/quillora/Media/MediaIndex.xml"
test -f "$share/quillora/Widgets/WidgetIndex.xml"
test ! -e "$share/quillora/bank-sources"
test ! -e "$share/quillora/banks.stamp"
# So does the user guide that the build made, without its sources.
test -s "$share/quillora/UserGuide/QLNX User Guide.pdf"
test ! -e "$share/quillora/guide-sources"
desktop-file-validate "$share/applications/quillora.desktop"
grep -qx 'Exec=quillora %F' "$share/applications/quillora.desktop"
# A staged install updates no database.
test ! -e "$share/mime/mime.cache"
test ! -e "$share/applications/mimeinfo.cache"
update-mime-database "$share/mime"
update-desktop-database "$share/applications"

# The desktop lists an application only when its program is on the PATH.
export PATH="$stage/usr/bin:$PATH" XDG_DATA_DIRS="$share" XDG_DATA_HOME="$stage/data" XDG_CONFIG_HOME="$stage/config" XDG_CONFIG_DIRS="$stage/config"
samples="$stage/samples"
mkdir "$samples"
for pair in qlbk:application/x-quillora-lesson qlbt:application/x-quillora-template \
            qle:application/x-quillora-content iwb:application/x-iwb; do
    extension=${pair%%:*}
    type=${pair#*:}
    printf 'PK\003\004' > "$samples/x.$extension"
    gio info -a standard::content-type "$samples/x.$extension" | grep -q "standard::content-type: $type\$" ||
        { echo "x.$extension is not $type"; exit 1; }
    gio mime "$type" | head -n 1 | grep -q ": quillora.desktop\$" ||
        { echo "no default application for $type"; gio mime "$type"; exit 1; }
done
echo "staged install checked"
