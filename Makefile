# The front door. CMake does the building; see CMakeLists.txt.

JOBS ?= $(shell nproc)
TARGET ?= all

CODE_FOLDERS = $(wildcard engine quern vantu app media games launcher tools tests bench)
EACH_SOURCE = find $(CODE_FOLDERS) \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -r -n 40 -P $(JOBS)

.PHONY: build run test sanitize soak fuzz bench screens sheet format check-format packages clean

# Builds everything, or TARGET="one or more targets".
build: build/build.ninja
	@cmake --build --preset default -j $(JOBS) --target $(TARGET)

run: TARGET = tovemark
run: build
	build/tovemark

test: check-format build
	ctest --preset default -j $(JOBS)

sanitize: packages
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

# The long form of the route tests under the sanitizers, and of the kill test. SEED=n replays a failure.
# Worked out once, so that the route tests and the kill test share it.
SEED ?= $(shell date +%s)
SEED := $(SEED)
soak: build
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS) --target app_tests
	SOAK_SEED=$(SEED) SOAK_SECONDS=600 SOAK_VISITS=50 GTEST_FILTER='Every/Route.*' \
		ctest --preset sanitize -j $(JOBS) -R app_tests
	SOAK_SEED=$(SEED) SOAK_KILLS=200 TOVEMARK_BUILD=build python3 -B -m unittest tests/tools/kill_test.py

# Feeds damaged input to what reads stored data: each of FUZZERS for FUZZ_SECONDS. See docs/fuzzing.md.
FUZZERS ?= $(notdir $(wildcard tests/fuzz/seeds/*))
FUZZ_SECONDS ?= 300
fuzz: packages
	@tools/install-packages tests/fuzz/packages.txt
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	@echo $(FUZZERS) | xargs -n 1 -P $(JOBS) tests/fuzz/run $(FUZZ_SECONDS)

# Each family of benchmarks has a process of its own, since the heap that one leaves behind slows the next.
# The peers and the floor run beside ours, in the same run: see docs/performance.md.
bench: TARGET = bench frame_times tovemark empty_window playtest
bench: build
	@tools/install-packages bench/packages.txt
	build/bench --benchmark_list_tests | cut -d/ -f1 | uniq | xargs -I % build/bench --benchmark_filter=^%
	python3 -B bench/sprite_peer.py build/bench
	build/frame_times tests/routes
	build/frame_times --rest tests/routes
	python3 -B bench/start_up.py build/tovemark build/empty_window

# Every route's first screen at 4:3 and 16:9 on build/screens.png, and the README's picture.
screens: TARGET = playtest
screens: build
	tools/screens

# A contact sheet of DIR=content/..., or of NAMES="cow *truck*" from the picture set and the kit.
sheet: packages
	@python3 tools/bake --sheet --out build/sheet.png --names "$(NAMES)" $(if $(DIR),--dir "$(DIR)")

format: packages
	@$(EACH_SOURCE) clang-format -i

check-format: packages
	@$(EACH_SOURCE) clang-format --dry-run --Werror

packages:
	@tools/install-packages

clean:
	rm -rf build

build/build.ninja: | packages
	cmake --preset default
