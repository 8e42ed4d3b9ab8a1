# The two commands of the README, and the checks. Everything else is CMake's.
BUILD ?= build
JOBS  ?= $(shell nproc)
# More settings for the build folder, e.g. CMAKE_ARGS=-DTW_WERROR=ON as CI has it.
CMAKE_ARGS ?=
# Seconds each fuzz harness runs for (all at once).
FUZZ_TIME ?= 600

.PHONY: run test build configure deps clean install sanitize fuzz format

# Builds only the program (and the definition file it ships with), so it starts soon. Without a
# display it prints the sample label to a PDF through the command-line print instead.
run: configure
	cmake --build $(BUILD) --target tagwright -j $(JOBS)
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then ./$(BUILD)/tagwright; else \
	  cmake --build $(BUILD) --target tw_sample_label -j $(JOBS) >/dev/null && \
	  echo "No display: printing the sample label without the designer." && \
	  ./$(BUILD)/tagwright --print $(BUILD)/Sample.twl --output $(BUILD)/Sample.pdf && \
	  echo "The sample label's sheet is in $(abspath $(BUILD))/Sample.pdf"; fi

# The program, its files and the desktop entry under $(PREFIX) (and $(DESTDIR)).
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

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
