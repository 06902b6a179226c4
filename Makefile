# Two commands do everything: `make play` builds and starts the game, `make check` builds
# and runs every test, also under the address and undefined-behaviour sanitizers.

PACKAGES := cmake g++ make pkg-config libsdl2-dev libpng-dev libfreecell-solver-dev libgtest-dev libbenchmark-dev
# The real-window test runs the game under a virtual X server, clicks and takes screenshots;
# the desktop entry and the AppStream metainfo are checked by the desktop's own validators.
TEST_PACKAGES := xvfb xdotool imagemagick x11-utils desktop-file-utils appstream
# The fuzz targets are built with clang and its libFuzzer.
FUZZ_PACKAGES := clang libclang-rt-dev
JOBS ?= $(shell nproc)
ARGS ?=
# Where `make install` puts the game; DESTDIR, when given, is put in front of it.
PREFIX ?= /usr/local
DESTDIR ?=

.PHONY: play check layers pictures desktop-files build release debug sanitize bench fuzz install package clean packages \
	test-packages fuzz-packages

play: release
	./build/release/tools/install/korvalis-install
	./build/release/korvalis $(ARGS)

check: layers desktop-files release debug sanitize
	ctest --test-dir build/debug --output-on-failure -j $(JOBS)
	ctest --test-dir build/sanitize --output-on-failure -j $(JOBS)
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
	cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DKORVALIS_FUZZ=ON -DKORVALIS_TESTS=OFF
	cmake --build build/fuzz -j $(JOBS)
	bash tools/run-fuzzers.sh build/fuzz/fuzz fuzz/corpus $(FUZZ_SECONDS)

release: packages
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DKORVALIS_TESTS=OFF
	cmake --build build/release -j $(JOBS)

debug: packages test-packages
	cmake -S . -B build/debug -DCMAKE_BUILD_TYPE=Debug
	cmake --build build/debug -j $(JOBS)

sanitize: packages test-packages
	cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DKORVALIS_SANITIZE=ON
	cmake --build build/sanitize -j $(JOBS)

# Draws the README's pictures again into docs/ (a test fails when they no longer match the code).
pictures: debug
	cmake --build build/debug --target pictures

bench: packages
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release
	cmake --build build/bench -j $(JOBS)
	for b in build/bench/bench/*_bench; do $$b; done

packages:
	@bash tools/ensure-packages.sh $(PACKAGES)

test-packages:
	@bash tools/ensure-packages.sh $(TEST_PACKAGES)

fuzz-packages:
	@bash tools/ensure-packages.sh $(FUZZ_PACKAGES)

# The programs in bin/, the pictures and sounds in share/korvalis/, the desktop entry, icons,
# metainfo and manual pages: `make install PREFIX=/usr DESTDIR=/tmp/tree`.
install: release
	DESTDIR="$(DESTDIR)" cmake --install build/release --prefix "$(PREFIX)"

# A Debian package of the same tree under /usr, in build/release.
package: release
	cd build/release && cpack -G DEB

clean:
	rm -rf build
