# The two commands that do all the set-up on a fresh Debian 12 machine.
JOBS ?= $(shell nproc)

.PHONY: deps build-release build-test check-layers check-house check-format run test bench fuzz clean

deps:
	bash scripts/install-deps.sh

build-release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

build-test: deps
	cmake --preset test
	cmake --build --preset test -j $(JOBS)

# The game and the development server only; CMake's configure step runs once (Ninja re-runs it
# by itself when a CMakeLists.txt changes).
run: deps
	@test -f build/release/build.ninja || cmake --preset release
	cmake --build --preset release -j $(JOBS) --target zelvan zelvan-devserver
	bash scripts/run.sh $(ARGS)

check-layers:
	bash scripts/check-layers.sh

check-house: deps
	bash scripts/check-house.sh

check-format: deps
	bash scripts/check-format.sh

test: check-layers check-house check-format build-test
	ctest --preset test

bench: build-release
	bash scripts/bench.sh

# Every fuzz target for FUZZ_SECONDS (default 60) each; see scripts/fuzz.sh.
fuzz: deps
	JOBS=$(JOBS) bash scripts/fuzz.sh

clean:
	rm -rf build
