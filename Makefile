# Everyday commands. Each one installs what it needs first (Debian/Ubuntu), then builds.
PRESET ?= default
BUILD  := build/$(PRESET)

.PHONY: all deps build run test bench clean

all: build

deps:
	scripts/install-deps base gui

build: deps
	cmake --preset $(PRESET)
	cmake --build --preset $(PRESET)

run: build
	$(BUILD)/app/vdhpromo

test: build
	ctest --preset $(PRESET)

bench: build
	$(BUILD)/bench/vdhpromo_bench
	QT_QPA_PLATFORM=$${QT_QPA_PLATFORM:-offscreen} $(BUILD)/bench/app/vdhpromo_app_bench

clean:
	rm -rf build
