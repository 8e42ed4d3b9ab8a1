# The two commands of the README. Everything else is CMake's.
BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: run test build configure deps clean

# Builds only the program (and the definition file it ships with), so it starts soon.
run: configure
	cmake --build $(BUILD) --target tagwright -j $(JOBS)
	./$(BUILD)/tagwright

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
