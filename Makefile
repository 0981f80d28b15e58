# Everyday commands. Each one installs what it needs first (Debian/Ubuntu), then builds.
PRESET ?= default
BUILD  := build/$(PRESET)

.PHONY: all deps build run test bench test-windows clean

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

# The model and its tests cross-built for 64-bit Windows and run under Wine, in a throwaway Wine
# prefix inside the build folder (its first start takes a while).
WINDOWS_BUILD := build/windows
WINE_ENV := WINEPREFIX=$(CURDIR)/$(WINDOWS_BUILD)/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

test-windows:
	scripts/install-deps base windows
	cmake --preset windows
	cmake --build --preset windows
	[ -f $(WINDOWS_BUILD)/wineprefix/system.reg ] || { $(WINE_ENV) wineboot -i && $(WINE_ENV) wineserver -w; }
	ctest --preset windows

clean:
	rm -rf build
