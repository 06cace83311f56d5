#!/usr/bin/env bash
# Builds the C libraries the engine reads pictures and property lists with (zlib, libpng, libjpeg-turbo,
# pugixml) for WebAssembly, from Debian's source packages, into build-web-deps/prefix (static libraries,
# headers and pkg-config files the web preset finds). Nothing comes from anywhere but the machine's own
# apt sources: a private deb-src list beside the build fetches the sources, the system's apt lists stay
# as they are. Each library is rebuilt only when its source version or this script changed, so a second
# run takes a second.
#
# Usage: scripts/build-web-deps.sh [DIR]   (default: build-web-deps beside the source tree)
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build-web-deps}")
prefix=$out/prefix
jobs=$(nproc)
libraries=(zlib libpng1.6 libjpeg-turbo pugixml)
# Debian's emcc runs its JS optimiser under node and needs Debian's node modules (acorn).
export NODE_PATH=/usr/share/nodejs
# One flag set for every library; a change of it (or of this script) rebuilds them all.
cflags="-O2"
script_digest=$(sha256sum "$0" | cut -c1-16)

for tool in emcc emar emcmake apt-get dpkg-source; do
  command -v "$tool" >/dev/null || {
    echo "build-web-deps: $tool not found (scripts/install-web-deps.sh installs it)" >&2
    exit 1
  }
done

# --- sources ------------------------------------------------------------------------------------------
# A deb-src twin of every enabled apt source of the machine, in a folder of our own.
apt_dir=$out/apt
apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
             -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "APT::Sandbox::User=root")

write_source_lists() {
  rm -rf "$apt_dir/sources.list.d"
  mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  : >"$apt_dir/sources.list"
  if [ -f /etc/apt/sources.list ]; then
    sed -nE 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >>"$apt_dir/sources.list"
  fi
  local f
  for f in /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] && sed -nE 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >>"$apt_dir/sources.list"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && sed -E 's/^Types:.*/Types: deb-src/' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
  done
  return 0
}

# The version apt offers for a source package, from the private lists.
source_version() {
  apt-cache "${apt_options[@]}" showsrc "$1" 2>/dev/null | sed -n 's/^Version: //p' | sort -V | tail -1
}

# The unpacked, patched source of PACKAGE at VERSION in $out/src (fetched once).
fetch_source() {
  local package=$1 version=$2 tree=$out/src/$1-${2//:/_}
  if [ ! -f "$tree/.unpacked" ]; then
    rm -rf "$out/src/download-$package" "$tree"
    mkdir -p "$out/src/download-$package"
    (cd "$out/src/download-$package" &&
      apt-get "${apt_options[@]}" -qq source --download-only "$package=$version" >/dev/null)
    dpkg-source --no-check -x "$out/src/download-$package/"*.dsc "$tree" >/dev/null
    rm -rf "$out/src/download-$package" "$out/src/"*.orig.tar.*
    touch "$tree/.unpacked"
  fi
  echo "$tree"
}

# --- builds -------------------------------------------------------------------------------------------
# compile_archive NAME SOURCE_DIR FLAGS FILES...: each C file compiled with emcc into lib/libNAME.a.
compile_archive() {
  local name=$1 dir=$2 flags=$3
  shift 3
  local objects=$out/obj/$name
  rm -rf "$objects" && mkdir -p "$objects" "$prefix/lib"
  printf '%s\n' "$@" | xargs -P "$jobs" -I{} sh -c \
    "emcc $cflags $flags -c '$dir/{}' -o '$objects/\$(basename {} .c).o'"
  rm -f "$prefix/lib/lib$name.a"
  emar rcs "$prefix/lib/lib$name.a" "$objects"/*.o
}

write_pc() { # NAME VERSION LIBS (static libraries: the libraries they need are listed too)
  mkdir -p "$prefix/lib/pkgconfig"
  cat >"$prefix/lib/pkgconfig/$1.pc" <<EOF
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $1
Description: $1 for WebAssembly (built by scripts/build-web-deps.sh)
Version: $2
Libs: -L\${libdir} $3
Cflags: -I\${includedir}
EOF
}

build_zlib() { # Debian's tree lacks win32/zlib1.rc, which its CMakeLists wants: compile the C files.
  local src=$1
  compile_archive z "$src" "-DHAVE_UNISTD_H -DHAVE_STDARG_H" adler32.c compress.c crc32.c deflate.c gzclose.c \
    gzlib.c gzread.c gzwrite.c infback.c inffast.c inflate.c inftrees.c trees.c uncompr.c zutil.c
  mkdir -p "$prefix/include" && cp "$src/zlib.h" "$src/zconf.h" "$prefix/include/"
  write_pc zlib "$2" "-lz"
}

build_libpng() {
  local src=$1
  cp "$src/scripts/pnglibconf.h.prebuilt" "$src/pnglibconf.h"
  compile_archive png16 "$src" "-I$prefix/include -DPNG_ARM_NEON_OPT=0" png.c pngerror.c pngget.c pngmem.c \
    pngpread.c pngread.c pngrio.c pngrtran.c pngrutil.c pngset.c pngtrans.c pngwio.c pngwrite.c pngwtran.c \
    pngwutil.c
  mkdir -p "$prefix/include/libpng16"
  cp "$src/png.h" "$src/pngconf.h" "$src/pnglibconf.h" "$prefix/include/libpng16/"
  cp "$src/png.h" "$src/pngconf.h" "$src/pnglibconf.h" "$prefix/include/"
  write_pc libpng "$2" "-lpng16 -lz"
}

build_libjpeg_turbo() { # check_type_size under emcmake says size_t has 9 bytes; wasm32's is 4.
  local src=$1 build=$out/obj/libjpeg-turbo
  rm -rf "$build"
  emcmake cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS_RELEASE="$cflags" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR=lib -DENABLE_SHARED=OFF -DENABLE_STATIC=ON \
    -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF -DREQUIRE_SIMD=OFF \
    -DHAVE_SIZE_T=TRUE -DSIZE_T=4 -DHAVE_UNSIGNED_LONG=TRUE -DUNSIGNED_LONG=4 >"$out/obj/libjpeg-turbo.log" 2>&1
  cmake --build "$build" -j "$jobs" --target jpeg-static >>"$out/obj/libjpeg-turbo.log"
  mkdir -p "$prefix/include" "$prefix/lib"
  cp "$build/libjpeg.a" "$prefix/lib/libjpeg.a"
  cp "$src/jpeglib.h" "$src/jmorecfg.h" "$src/jerror.h" "$build/jconfig.h" "$prefix/include/"
  write_pc libjpeg "$2" "-ljpeg"
}

build_pugixml() {
  local src=$1 objects=$out/obj/pugixml
  rm -rf "$objects" && mkdir -p "$objects" "$prefix/lib" "$prefix/include"
  em++ $cflags -std=c++17 -c "$src/src/pugixml.cpp" -o "$objects/pugixml.o"
  rm -f "$prefix/lib/libpugixml.a"
  emar rcs "$prefix/lib/libpugixml.a" "$objects/pugixml.o"
  cp "$src/src/pugixml.hpp" "$src/src/pugiconfig.hpp" "$prefix/include/"
  write_pc pugixml "$2" "-lpugixml"
}

# --- main ---------------------------------------------------------------------------------------------
mkdir -p "$out/src" "$out/obj" "$out/stamps"
write_source_lists
declare -A versions
for package in "${libraries[@]}"; do
  stamp=$out/stamps/$package
  # The lists are fetched only when a library has no build yet (or asks for a version we lack).
  if [ -f "$stamp" ] && [ "$(sed -n 2p "$stamp")" = "$script_digest" ]; then
    versions[$package]=$(sed -n 1p "$stamp")
    continue
  fi
  if [ ! -f "$apt_dir/.updated" ]; then
    echo "build-web-deps: reading the apt sources' source lists"
    apt-get "${apt_options[@]}" -qq update >/dev/null
    touch "$apt_dir/.updated"
  fi
  versions[$package]=$(source_version "$package")
  if [ -z "${versions[$package]}" ]; then
    echo "build-web-deps: no source package $package in the machine's apt sources" >&2
    exit 1
  fi
done
rm -f "$apt_dir/.updated"

for package in "${libraries[@]}"; do
  stamp=$out/stamps/$package
  version=${versions[$package]}
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$(printf '%s\n%s' "$version" "$script_digest")" ]; then
    continue
  fi
  echo "build-web-deps: building $package $version for wasm"
  tree=$(fetch_source "$package" "$version")
  upstream=${version#*:}
  upstream=${upstream%%-*}
  case $package in
    zlib) build_zlib "$tree" "${upstream%.dfsg}" ;;
    libpng1.6) build_libpng "$tree" "$upstream" ;;
    libjpeg-turbo) build_libjpeg_turbo "$tree" "$upstream" ;;
    pugixml) build_pugixml "$tree" "$upstream" ;;
  esac
  printf '%s\n%s' "$version" "$script_digest" >"$stamp"
done
echo "build-web-deps: zlib, libpng, libjpeg-turbo and pugixml for wasm are in $prefix"
