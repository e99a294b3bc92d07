#!/usr/bin/env bash
# Lays out a self-contained portable folder in DIR and packs it as DIR.tar.gz beside it:
# the program with every library it needs (but the C library and the graphics stack every
# desktop has) in lib/, the toolkit's plugins in lib/plugins/ with a qt.conf, and Debian's
# GnuPG in bin/ with its own libraries, relocated to the folder through bin/gpgconf.ctl.
#   scripts/bundle.sh DIR
# Installs what it needs (as root or through sudo) and builds only the program, in build/
# (or $BUILD_DIR).
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 DIR" >&2; exit 2; }
cd "$(dirname "$0")/.."
source=$PWD
dir=$(realpath -m "$1")
build_dir=${BUILD_DIR:-build}

# Besides what builds the program: the engine it carries, the toolkit's plugins beyond those of
# libqt6gui6, and what sets the run paths.
packages=(gnupg gpg gpg-agent gpgconf dirmngr patchelf qt6-wayland qt6-xdgdesktopportal-platformtheme libqt6svg6
    gnupg-l10n)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
BUILD_DIR=$build_dir scripts/setup.sh run

# The folder is made afresh; a key database or settings inside it would be packed too.
if [ -e "$dir" ]; then
    if [ -e "$dir/keydb" ] || [ -e "$dir/conf/sealpad.ini" ]; then
        echo "$dir holds a key database or settings: not replaced" >&2
        exit 1
    fi
    rm -rf "$dir"
fi
cmake --install "$build_dir" --prefix "$dir" >/dev/null
strip --strip-unneeded "$dir/sealpad"
# The settings' folder, owner-only from the start (keydb/ the program makes so itself).
mkdir -m 700 "$dir/conf"

# GnuPG: the programs the program and its later key server use, with the helpers they start.
rm -f "$dir/bin/gpg" "$dir/bin/gpgconf"
for p in gpg gpg-agent gpgconf gpg-connect-agent dirmngr; do
    install -m 755 "/usr/bin/$p" "$dir/bin/$p"
done
mkdir -p "$dir/libexec"
install -m 755 /usr/lib/gnupg/dirmngr_ldap "$dir/libexec/dirmngr_ldap"
# GnuPG's messages in the interface languages.
for lang in de fr es ru pt_BR; do
    mo=/usr/share/locale/$lang/LC_MESSAGES/gnupg2.mo
    [ -f "$mo" ] && install -D -m 644 "$mo" "$dir/share/locale/$lang/LC_MESSAGES/gnupg2.mo"
done
# GnuPG 2.2 takes its root from this file beside its programs and wants it absolute: the
# program rewrites it when the folder has moved.
printf 'rootdir=%s\n' "$dir" >"$dir/bin/gpgconf.ctl"

# The toolkit's plugins the program can use on a desktop.
qtplugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
plugins=(
    platforms/libqxcb.so platforms/libqwayland-generic.so platforms/libqwayland-egl.so
    platforms/libqoffscreen.so platforms/libqminimal.so
    xcbglintegrations/libqxcb-glx-integration.so xcbglintegrations/libqxcb-egl-integration.so
    wayland-shell-integration/'*.so' wayland-decoration-client/'*.so'
    wayland-graphics-integration-client/libqt-plugin-wayland-egl.so
    wayland-graphics-integration-client/libshm-emulation-server.so
    wayland-graphics-integration-client/libdmabuf-server.so
    wayland-graphics-integration-client/libdrm-egl-server.so
    imageformats/'*.so' iconengines/'*.so' platforminputcontexts/'*.so'
    platformthemes/libqxdgdesktopportal.so printsupport/libcupsprintersupport.so
)
for p in "${plugins[@]}"; do
    for f in $qtplugins/$p; do
        [ -f "$f" ] || { echo "missing plugin $f" >&2; exit 1; }
        install -D -m 644 "$f" "$dir/lib/plugins/${f#"$qtplugins"/}"
    done
done
cat >"$dir/qt.conf" <<'EOF'
[Paths]
Prefix = .
Plugins = lib/plugins
Translations = ts
EOF

# Fonts are the machine's; fontconfig's cache goes into the folder (the program points
# XDG_CACHE_HOME at its cache/), not under the home directory or into /var/cache.
mkdir -p "$dir/lib/fontconfig"
cat >"$dir/lib/fontconfig/fonts.conf" <<'EOF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <dir prefix="xdg">fonts</dir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
  <cachedir prefix="xdg">fontconfig</cachedir>
</fontconfig>
EOF

# Every library the ELF files need, but the C library family and the graphics driver stack.
# libOpenGL goes in: a desktop with OpenGL need not have the vendor-neutral libopengl0.
system_only='^(libc|libm|libdl|libpthread|librt|libresolv|libutil|libanl|libnsl|ld-linux-x86-64|libGL|libEGL|libGLX|libGLdispatch|libX11|libxcb|libdrm|libgbm)\.so'
elves=("$dir/sealpad" "$dir"/bin/gpg "$dir"/bin/gpg-agent "$dir"/bin/gpgconf "$dir"/bin/gpg-connect-agent "$dir"/bin/dirmngr "$dir"/libexec/*)
mapfile -t plugin_files < <(find "$dir/lib/plugins" -name '*.so')
elves+=("${plugin_files[@]}")
declare -A taken=()
for elf in "${elves[@]}"; do
    while read -r name path; do
        [[ $name =~ $system_only ]] && continue
        [ -n "${taken[$name]:-}" ] && continue
        [ -f "$path" ] || { echo "$elf: $name not found" >&2; exit 1; }
        taken[$name]=$(realpath "$path")
        install -m 644 "$path" "$dir/lib/$name"
    done < <(ldd "$elf" | awk '$2 == "=>" && $3 ~ /^\// { print $1, $3 } $2 == "=>" && $3 == "not" { print $1, "-" }')
done

# Run paths from the folder itself, taking precedence over LD_LIBRARY_PATH.
patchelf --force-rpath --set-rpath '$ORIGIN/lib' "$dir/sealpad"
for f in "$dir"/bin/gpg "$dir"/bin/gpg-agent "$dir"/bin/gpgconf "$dir"/bin/gpg-connect-agent "$dir"/bin/dirmngr "$dir"/libexec/*; do
    patchelf --force-rpath --set-rpath '$ORIGIN/../lib' "$f"
done
for f in "$dir"/lib/*.so*; do
    patchelf --force-rpath --set-rpath '$ORIGIN' "$f"
done
for f in "${plugin_files[@]}"; do
    patchelf --force-rpath --set-rpath '$ORIGIN/../..' "$f"
done

# Every library must resolve inside the folder or to the system-only set.
for f in "$dir/sealpad" "$dir"/bin/gpg* "$dir"/bin/dirmngr "$dir"/libexec/* "$dir"/lib/*.so* "${plugin_files[@]}"; do
    [ "$(basename "$f")" = gpgconf.ctl ] && continue
    while read -r name path; do
        [[ $name =~ $system_only ]] && continue
        [ "$path" != not ] && path=$(realpath "$path")
        case "$path" in "$dir"/lib/*) ;; *) echo "$f: $name resolves to $path" >&2; exit 1 ;; esac
    done < <(ldd "$f" | awk '$2 == "=>" { print $1, $3 }')
done

# Licences: the program's, and the Debian copyright file of every package a bundled file came
# from, with the list of those packages and their versions.
mkdir -p "$dir/licenses"
install -m 644 LICENSE "$dir/licenses/sealpad.LICENSE"
owner() {
    local f=$1 p
    p=$(dpkg-query -S "$f" 2>/dev/null || dpkg-query -S "${f#/usr}" 2>/dev/null || dpkg-query -S "/usr$f" 2>/dev/null) || return 1
    echo "${p%%:*}"
}
sources=("${taken[@]}" /usr/bin/gpg /usr/bin/gpg-agent /usr/bin/gpgconf /usr/bin/gpg-connect-agent /usr/bin/dirmngr
    /usr/lib/gnupg/dirmngr_ldap)
for f in "${plugin_files[@]}"; do
    sources+=("$qtplugins/${f#"$dir/lib/plugins/"}")
done
declare -A packs=()
for f in "${sources[@]}"; do
    p=$(owner "$f") || { echo "no package owns $f" >&2; exit 1; }
    packs[$p]=1
done
# The icons and the toolkit's catalogues come from packages too.
packs[oxygen-icon-theme]=1
packs[qt6-translations-l10n]=1
packs[gnupg-l10n]=1
{
    echo "sealpad $(sed -n 's/^project(sealpad VERSION \([^ ]*\).*/\1/p' CMakeLists.txt)  GPL-2.0-or-later  licenses/sealpad.LICENSE"
    for p in $(printf '%s\n' "${!packs[@]}" | sort); do
        echo "$p $(dpkg-query -W -f='${Version}' "$p")  licenses/$p.copyright"
        install -m 644 "/usr/share/doc/$p/copyright" "$dir/licenses/$p.copyright"
    done
} >"$dir/COMPONENTS.txt"

tar --owner=0 --group=0 --numeric-owner -czf "$dir.tar.gz" -C "$(dirname "$dir")" "$(basename "$dir")"
echo "$dir"
echo "$dir.tar.gz"
