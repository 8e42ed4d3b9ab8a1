# The two commands of the README. Everything else is CMake's.
BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: run test build configure deps clean install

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
	cmake -S . -B $(BUILD) -G Ninja

deps:
	@scripts/install-deps

clean:
	rm -rf $(BUILD)
