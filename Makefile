# make run: build and start the program in run/; make test: build and pass every test,
# then again under AddressSanitizer and UndefinedBehaviorSanitizer, and check
# the sources' layout.
# make install / make uninstall: the programs, manual pages and documentation
# under $(DESTDIR)$(PREFIX); make package: the Debian package trafilog_*.deb.
BUILD     := build
SAN_BUILD := build-san
BENCH_BUILD := build-bench
JOBS      := $(shell nproc 2>/dev/null || echo 2)
PREFIX    ?= /usr/local
DESTDIR   ?=

.PHONY: all build run test test-plain test-san check-format bench deps clean install uninstall \
	package check-package check-spooler

all: build

deps:
	@scripts/install-deps.sh

# The plain build compiles the benchmarks too, so that a change that breaks
# them is seen in make test, not first in make bench.
build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRAFILOG_BENCH=ON >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

# The program's contest files land in run/, which git ignores, not among the
# sources.
run: build
	@mkdir -p run && cd run && ../$(BUILD)/trafilog

install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

uninstall: build
	DESTDIR="$(DESTDIR)" scripts/uninstall.sh $(BUILD) "$(PREFIX)"

# The package's Maintainer field is the one who builds it; make passes a
# command-line variable to the recipe's environment, quotes and all.
package:
	@[ -n "$$MAINTAINER" ] || { echo 'make package: MAINTAINER="Name <address>" is needed, the package'"'"'s maintainer'; exit 2; }
	@$(MAKE) --no-print-directory build
	cd $(BUILD) && TRAFILOG_MAINTAINER="$$MAINTAINER" cpack -G DEB -B package >/dev/null
	rm -f trafilog_*.deb
	cp $(BUILD)/package/trafilog_*.deb .
	@ls trafilog_*.deb

# The package through Debian's checker (installs lintian when missing).
check-package: package
	@scripts/check-package.sh

# The README's spooler command lines through CUPS's text filter (installs
# cups-filters and poppler-utils when missing).
check-spooler:
	@scripts/check-spooler.sh

test: test-plain test-san check-format

# Every C++ source holds .clang-format (Debian's clang-format 14; with another
# version the check says so and is skipped).
check-format: deps
	@scripts/check-format.sh

test-plain: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) --timeout 600

test-san: deps
	@cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTRAFILOG_SANITIZE=ON >/dev/null
	@cmake --build $(SAN_BUILD) -j $(JOBS)
	ctest --test-dir $(SAN_BUILD) --output-on-failure -j $(JOBS) --timeout 600

# strace: the bench counts and times the contest log's syncs with it; tlf:
# Debian's contest logger, measured beside trafilog in the same run.
# GCC 12 at -O3 warns falsely (-Wrestrict) on short std::string concatenations.
bench:
	@scripts/install-deps.sh strace tlf
	@cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DTRAFILOG_TESTS=OFF -DTRAFILOG_BENCH=ON \
	  -DCMAKE_CXX_FLAGS=-Wno-restrict >/dev/null
	@cmake --build $(BENCH_BUILD) -j $(JOBS) >/dev/null
	@bench/run.sh $(BENCH_BUILD)

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(BENCH_BUILD) trafilog_*.deb

# The fault drills and the whole-contest run alone (they are in make test too).
.PHONY: drills
drills: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) --timeout 600 -L drill
