# Two commands do everything: `make play` builds and starts the game, `make check` builds
# and runs every test, also under the address, undefined-behaviour and thread sanitizers.

# libx11-dev: Xlib's handler for a lost display, which SDL offers no hook for.
PACKAGES := cmake g++ make pkg-config libsdl2-dev libx11-dev libpng-dev libfreecell-solver-dev libgtest-dev libbenchmark-dev
# The real-window test runs the game under a virtual X server, clicks and takes screenshots;
# the desktop entry and the AppStream metainfo are checked by the desktop's own validators.
TEST_PACKAGES := xvfb xdotool imagemagick x11-utils desktop-file-utils appstream
# The fuzz targets are built with clang and its libFuzzer.
FUZZ_PACKAGES := clang libclang-rt-dev
# The package is made by CPack, whose dependencies dpkg-shlibdeps finds (with file's help);
# lintian checks it.
PACKAGE_PACKAGES := dpkg-dev file lintian
JOBS ?= $(shell nproc)
ARGS ?=
# Where `make install` puts the game; DESTDIR, when given, is put in front of it.
PREFIX ?= /usr/local
DESTDIR ?=

.PHONY: play check layers pictures desktop-files build release debug sanitize tsan bench bench-build fuzz install \
	install-check package package-check clean packages test-packages fuzz-packages package-packages
.PHONY: web web-play web-bench web-lighthouse web-packages web-test-packages web-if-possible

play: release
	./build/release/tools/install/korvalis-install
	./build/release/korvalis $(ARGS)

check: layers desktop-files release debug sanitize web-if-possible bench-build install-check package-check
	ctest --test-dir build/debug --output-on-failure -j $(JOBS)
	ctest --test-dir build/sanitize --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory tsan
	$(MAKE) --no-print-directory fuzz

# Every include points down the order of the layers (ARCHITECTURE.md).
layers:
	@bash tools/check-layers.sh

# The desktop entry and the AppStream metainfo pass the validators the desktops use.
desktop-files: test-packages
	desktop-file-validate packaging/com.tarnwicksoftware.korvalis.desktop
	appstreamcli validate --no-net packaging/com.tarnwicksoftware.korvalis.metainfo.xml

# Each fuzz target runs for a bounded time, all at once, starting from its seeds in fuzz/corpus/.
FUZZ_SECONDS ?= 30
fuzz: packages fuzz-packages
	cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DKORVALIS_FUZZ=ON -DKORVALIS_TESTS=OFF \
		-DKORVALIS_WERROR=ON
	cmake --build build/fuzz -j $(JOBS)
	bash tools/run-fuzzers.sh build/fuzz/fuzz fuzz/corpus $(FUZZ_SECONDS)

release: packages
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DKORVALIS_TESTS=OFF
	cmake --build build/release -j $(JOBS)

debug: packages test-packages
	cmake -S . -B build/debug -DCMAKE_BUILD_TYPE=Debug -DKORVALIS_WERROR=ON
	cmake --build build/debug -j $(JOBS)

sanitize: packages test-packages
	cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DKORVALIS_SANITIZE=ON -DKORVALIS_WERROR=ON
	cmake --build build/sanitize -j $(JOBS)

# The test programs that search on the solver's thread, built and run under the thread sanitizer.
TSAN_TESTS := tests/solver/solver_tests tests/app/app_tests tests/e2e/e2e_tests
tsan: packages test-packages
	cmake -S . -B build/tsan -DCMAKE_BUILD_TYPE=Debug -DKORVALIS_THREAD_SANITIZE=ON
	cmake --build build/tsan -j $(JOBS) --target $(notdir $(TSAN_TESTS))
	for t in $(TSAN_TESTS); do build/tsan/$$t --gtest_brief=1 || exit 1; done

# Draws the README's pictures again into docs/ (a test fails when they no longer match the code).
pictures: debug
	cmake --build build/debug --target pictures

bench: bench-build
	for b in build/bench/bench/*_bench; do $$b; done

# make check builds the benchmarks without running them: their figures belong to a quiet machine.
bench-build: packages
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release
	cmake --build build/bench -j $(JOBS)

packages:
	@bash tools/ensure-packages.sh $(PACKAGES)

# The game in a web page, made by Emscripten into build/web/ with the pictures, sounds and icons
# of the native release build, optimised for size; `make web-play` serves it on this machine.
# The solver's library is built for the page from its Debian source, whose generators run
# gperf, Perl (with Template and Path::Tiny) and Python 3 (with six).
WEB_PACKAGES := emscripten zlib1g-dev gperf libtemplate-perl libpath-tiny-perl python3-six
WEB_PORT ?= 8240
# Emscripten's compiler finds its Node.js modules in Debian's folder.
export NODE_PATH ?= /usr/share/nodejs

web: web-packages release
	JOBS=$(JOBS) bash tools/web-solver/build-library.sh $(CURDIR)/build/web-solver
	emcmake cmake -S . -B build/emscripten -DCMAKE_BUILD_TYPE=MinSizeRel -DKORVALIS_WERROR=ON \
		-DKORVALIS_NATIVE_BUILD=$(CURDIR)/build/release -DKORVALIS_WEB_OUTPUT=$(CURDIR)/build/web \
		-DKORVALIS_WEB_SOLVER=$(CURDIR)/build/web-solver
	cmake --build build/emscripten -j $(JOBS)

web-play: web
	@echo "Korvalis Freecell is at http://127.0.0.1:$(WEB_PORT)/ (Ctrl+C stops the server)"
	python3 tools/web-serve/serve.py --port $(WEB_PORT) build/web

web-packages:
	@bash tools/ensure-packages.sh $(WEB_PACKAGES)

# The page's test drives the installed Chromium with playwright-core, which downloads no browser.
# npm comes from Debian's package, unless the installed Node.js brings its own.
web-test-packages:
	@bash tools/ensure-packages.sh chromium $$(command -v npm >/dev/null || echo npm)
	@mkdir -p build/web-test
	@cp tests/web/package.json tests/web/package-lock.json build/web-test/
	@cd build/web-test && npm ci --no-audit --no-fund --loglevel=error

# make check installs what the page and its test need, as it does the other test packages, then
# builds the page. Only where they cannot be installed (not root, apt or npm failing) is the page
# left unbuilt, and its test reports itself skipped.
web-if-possible:
	@if $(MAKE) --no-print-directory web-packages web-test-packages; then \
		$(MAKE) --no-print-directory web; \
	else echo "The page's packages could not be installed (see above): the web page is not built and its test is skipped"; fi

# The sizes of the page's files and the time to its first frame, beside the desktop program's.
web-bench: web web-test-packages
	NODE_PATH=$(CURDIR)/build/web-test/node_modules node bench/web/web_start.js build/web build/release/korvalis \
		build/release/tools/cli/korvalis-cli

# Lighthouse's performance and accessibility scores of the page served as make web-play serves
# it, three runs in a row; a measurement, so not part of make check.
web-lighthouse: web
	@mkdir -p build/lighthouse
	@cp bench/web/lighthouse-package.json build/lighthouse/package.json
	@cd build/lighthouse && npm install --no-audit --no-fund --loglevel=error
	bash bench/web/lighthouse.sh build/web build/lighthouse/node_modules 3

test-packages:
	@bash tools/ensure-packages.sh $(TEST_PACKAGES)

fuzz-packages:
	@bash tools/ensure-packages.sh $(FUZZ_PACKAGES)

package-packages:
	@bash tools/ensure-packages.sh $(PACKAGE_PACKAGES)

# The programs in bin/, the pictures and sounds in share/korvalis/, the desktop entry, icons,
# metainfo and manual pages: `make install PREFIX=/usr DESTDIR=/tmp/tree`.
install: release
	DESTDIR="$(DESTDIR)" cmake --install build/release --prefix "$(PREFIX)"

# make check installs into a scratch folder, starts the installed programs once and removes it.
install-check:
	@tree=$$(mktemp -d) && trap 'rm -rf "$$tree"' EXIT && \
		$(MAKE) --no-print-directory install DESTDIR="$$tree" && \
		for program in korvalis korvalis-cli korvalis-install; do "$$tree$(PREFIX)/bin/$$program" --version; done

# A Debian package of the same files under /usr, with the programs in /usr/games as Debian keeps
# games, built in build/package of its own; package-check checks what it depends on and lints it.
# It is built with the hardening flags Debian builds its own packages with.
HARDENING := DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
package: packages package-packages
	cmake -S . -B build/package -DCMAKE_BUILD_TYPE=Release -DKORVALIS_TESTS=OFF -DKORVALIS_INSTALL_BINDIR=games \
		-DCMAKE_CXX_FLAGS="$$($(HARDENING) CPPFLAGS) $$($(HARDENING) CXXFLAGS)" \
		-DCMAKE_EXE_LINKER_FLAGS="$$($(HARDENING) LDFLAGS)"
	cmake --build build/package -j $(JOBS)
	rm -f build/package/*.deb
	cd build/package && cpack -G DEB

package-check: package
	bash tools/check-package.sh build/package/*.deb

clean:
	rm -rf build
