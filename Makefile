# Two commands do everything: `make play` builds and starts the game, `make check` builds
# and runs every test, also under the address and undefined-behaviour sanitizers.

PACKAGES := cmake g++ make pkg-config libsdl2-dev libgtest-dev libbenchmark-dev libfreecell-solver-dev
# The real-window test runs the game under a virtual X server, clicks and takes screenshots.
TEST_PACKAGES := xvfb xdotool imagemagick x11-utils
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: play check layers build release debug sanitize bench fuzz clean packages test-packages

play: release
	./build/release/tools/install/korvalis-install
	./build/release/korvalis $(ARGS)

check: layers release debug sanitize
	ctest --test-dir build/debug --output-on-failure -j $(JOBS)
	ctest --test-dir build/sanitize --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory fuzz

# Every include points down the order of the layers (ARCHITECTURE.md).
layers:
	@bash tools/check-layers.sh

# Each fuzz target runs for a bounded time, all at once; without clang they are skipped.
FUZZ_SECONDS ?= 30
fuzz: packages
	@if ! command -v clang++ >/dev/null; then echo "clang++ not found: the fuzz targets are skipped"; exit 0; fi; \
	cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DKORVALIS_FUZZ=ON -DKORVALIS_TESTS=OFF && \
	cmake --build build/fuzz -j $(JOBS) && \
	bash tools/run-fuzzers.sh build/fuzz/fuzz $(FUZZ_SECONDS)

release: packages
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DKORVALIS_TESTS=OFF
	cmake --build build/release -j $(JOBS)

debug: packages test-packages
	cmake -S . -B build/debug -DCMAKE_BUILD_TYPE=Debug
	cmake --build build/debug -j $(JOBS)

sanitize: packages test-packages
	cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DKORVALIS_SANITIZE=ON
	cmake --build build/sanitize -j $(JOBS)

bench: packages
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release
	cmake --build build/bench -j $(JOBS)
	for b in build/bench/bench/*_bench; do $$b; done

packages:
	@bash tools/ensure-packages.sh $(PACKAGES)

test-packages:
	@bash tools/ensure-packages.sh $(TEST_PACKAGES)

clean:
	rm -rf build
