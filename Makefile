# The two commands of the README. Everything else is CMake's.
BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: run test build deps clean

run: build
	./$(BUILD)/tagwright

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

build: deps
	cmake -S . -B $(BUILD) -G Ninja
	cmake --build $(BUILD) -j $(JOBS)

deps:
	@scripts/install-deps

clean:
	rm -rf $(BUILD)
