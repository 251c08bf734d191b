# The front door. CMake does the building; see CMakeLists.txt.

JOBS ?= $(shell nproc)
TARGET ?= all

CODE_FOLDERS = $(wildcard engine quern vantu app media games launcher tools tests bench)
EACH_SOURCE = find $(CODE_FOLDERS) \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -r -n 40 -P $(JOBS)

.PHONY: build run test sanitize soak bench screens sheet format check-format packages clean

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

bench: TARGET = bench resources
bench: build
	build/bench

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
