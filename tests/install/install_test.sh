#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and runs the installed programs
# from another directory with no terminal; reads both manual pages with man's
# warnings on; removes the installation again; builds the Debian package and
# checks its files and dependencies and that its programs run.
set -eu
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAILED: $*" >&2
  exit 1
}

prefix=/opt/trafilog
dest=$work/dest
root=$dest$prefix
installed=(bin/trafilog bin/trafilog-export share/man/man1/trafilog.1.gz
  share/man/man1/trafilog-export.1.gz share/man/it/man1/trafilog.1.gz
  share/man/it/man1/trafilog-export.1.gz share/doc/trafilog/README.md
  share/doc/trafilog/CHANGELOG.md share/doc/trafilog/copyright share/doc/trafilog/docs/export.md
  share/doc/trafilog/docs/printer.md share/doc/trafilog/docs/report.png)

DESTDIR=$dest cmake --install "$build" --prefix "$prefix" >"$work/install.txt"
for file in "${installed[@]}"; do
  [ -f "$root/$file" ] || fail "not installed: $file"
done

mkdir "$work/elsewhere"
cd "$work/elsewhere"
for program in trafilog trafilog-export; do
  binary=$root/bin/$program
  if readelf -d "$binary" | grep -E 'RPATH|RUNPATH' | grep -q "$build"; then
    fail "$program looks for libraries in the build tree"
  fi
  ldd "$binary" | grep -q 'not found' && fail "$program misses a library"
  # setsid: no controlling terminal; stdin and stdout are files.
  status=0
  env -u TERM setsid -w "$binary" --version <"$work/install.txt" >"$work/out.txt" \
    2>"$work/err.txt" || status=$?
  [ "$status" -eq 0 ] || fail "$program --version: status $status, $(cat "$work/err.txt")"
  [ "$(cat "$work/out.txt")" = "$program $version" ] ||
    fail "$program --version printed: $(cat "$work/out.txt")"
  [ -s "$work/err.txt" ] && fail "$program --version wrote to standard error"

  # Each page in its language, every environment variable and file on both.
  for language in en it; do
    if [ $language = en ]; then
      page=$root/share/man/man1/$program.1.gz
      headings=(NAME SYNOPSIS DESCRIPTION ENVIRONMENT FILES "EXIT STATUS" EXAMPLE)
    else
      page=$root/share/man/it/man1/$program.1.gz
      headings=(NOME SINTASSI DESCRIZIONE AMBIENTE FILE "STATO DI USCITA" ESEMPIO)
    fi
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" >"$work/$language.txt" 2>"$work/warnings.txt"
    [ -s "$work/warnings.txt" ] && fail "man warns about $page: $(cat "$work/warnings.txt")"
    for heading in "${headings[@]}"; do
      grep -q "^$heading\$" "$work/$language.txt" || fail "$page has no section $heading"
    done
  done
  names=$(grep -o -E 'TRAFILOG_[A-Z_]+|NO_COLOR|LPT1\.[A-Z]+|\.(DA1|DA2|BAK|CPY|PER)' "$work/it.txt" \
    "$work/en.txt" | cut -d: -f2 | sort -u)
  for name in $names; do
    for language in en it; do
      grep -q -F -- "$name" "$work/$language.txt" || fail "$program's $language page lacks $name"
    done
  done
done

DESTDIR=$dest "$source/scripts/uninstall.sh" "$build" "$prefix" >"$work/uninstall.txt"
left=$(find "$dest" -type f)
[ -z "$left" ] || fail "left after uninstall: $left"
[ -d "$root/share/doc/trafilog" ] && fail "share/doc/trafilog left after uninstall"

# A maintainer of the test's own: the one who builds a package names it.
TRAFILOG_MAINTAINER="TRAFILOG install test <install-test@trafilog.invalid>" \
  cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >"$work/cpack.txt" ||
  fail "cpack: $(cat "$work/cpack.txt")"
TRAFILOG_MAINTAINER= cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/unnamed" \
  >"$work/unnamed.txt" 2>&1 && fail "cpack made a package without a maintainer"
deb=$(echo "$work"/package/trafilog_"$version"_*.deb)
[ -f "$deb" ] || fail "no package: $(ls "$work/package")"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libncursesw6 libtinfo6; do
  grep -q "$library" <<<"$depends" || fail "package does not depend on $library: $depends"
done
# Hamlib, loaded only when a device is set, is recommended, never required.
recommends=$(dpkg-deb -f "$deb" Recommends)
grep -q "libhamlib4" <<<"$recommends" || fail "package does not recommend libhamlib4: $recommends"
grep -q "hamlib" <<<"$depends" && fail "package depends on Hamlib: $depends"
[ "$(dpkg-deb -f "$deb" Maintainer)" = "TRAFILOG install test <install-test@trafilog.invalid>" ] ||
  fail "package maintainer: $(dpkg-deb -f "$deb" Maintainer)"
dpkg-deb -c "$deb" >"$work/contents.txt"
for file in "${installed[@]}" share/doc/trafilog/changelog.gz; do
  grep -q "\./usr/$file\$" "$work/contents.txt" || fail "package lacks /usr/$file"
done
# The package's programs are stripped: they still run.
dpkg-deb -x "$deb" "$work/unpacked"
zcat "$work/unpacked/usr/share/doc/trafilog/changelog.gz" | grep -q -F \
  " -- TRAFILOG install test <install-test@trafilog.invalid>  " ||
  fail "the changelog is not signed by the package's maintainer"
for program in trafilog trafilog-export; do
  [ "$(env -u TERM setsid -w "$work/unpacked/usr/bin/$program" --version <"$work/install.txt")" = \
    "$program $version" ] || fail "the packaged $program does not answer --version"
done
apt-get install --simulate "$deb" >"$work/apt.txt" 2>&1 ||
  fail "apt-get would not install the package: $(cat "$work/apt.txt")"
echo "installed, run, uninstalled and packaged: $deb"
