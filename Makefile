# The two commands of the README, and the checks. Everything else is CMake's.
BUILD ?= build
JOBS  ?= $(shell nproc)
# More settings for the build folder, e.g. CMAKE_ARGS=-DTW_WERROR=ON as CI has it.
CMAKE_ARGS ?=
# Seconds each fuzz harness runs for (all at once).
FUZZ_TIME ?= 600

.PHONY: run test build configure deps clean sanitize fuzz format

# Builds only the program (and the definition file it ships with), so it starts soon.
run: configure
	cmake --build $(BUILD) --target tagwright -j $(JOBS)
	./$(BUILD)/tagwright

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

configure: deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_ARGS)

deps:
	@scripts/install-deps

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer (clang, in build-fuzz).
sanitize:
	scripts/sanitize

# Every fuzz harness on its corpus for FUZZ_TIME seconds; see scripts/fuzz.
fuzz:
	scripts/fuzz $(FUZZ_TIME)

# Lays the sources out as .clang-format says.
format:
	scripts/check-format --fix

clean:
	rm -rf $(BUILD)
