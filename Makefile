# Everyday commands. Each one installs what it needs first (Debian/Ubuntu), then builds.
PRESET ?= default
BUILD  := build/$(PRESET)
# Tests run side by side, one per processor: most of them wait on a child process, a server or
# the disk for part of their time.
CTEST_JOBS ?= $(shell nproc)
# Debug information in the GCC builds (presets default and windows): DEBUG_INFO=no leaves it out.
# CI does, since nobody debugs there and it is a fifth of those builds' processor time
# (docs/building.md); GCC makes the same code with or without -g, and what players get is stripped
# either way. The flags are passed on every configure, so that the next plain `make` puts -g back.
DEBUG_INFO ?= yes
CONFIGURE_FLAGS = -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 $(if $(filter no,$(DEBUG_INFO)),,-g )-DNDEBUG"

# make check: the include rules, the paths the docs name, the sanitizer build, every test, each
# fuzz target for FUZZ_SECONDS, clang-tidy.
CHECK_BUILD  := build/check
FUZZ_SECONDS ?= 60
TIDY_DIRS    := $(wildcard savegame io gamefolder app)

.PHONY: all deps build run test bench test-windows test-windows-model windows-build package-windows package test-package
.PHONY: package-linux test-linux-bundle clean
.PHONY: check check-deps check-build check-test check-tidy check-fuzz check-includes check-docs

all: build

deps:
	scripts/install-deps base gui screen-reader

build: deps
	cmake --preset $(PRESET) $(CONFIGURE_FLAGS)
	cmake --build --preset $(PRESET)

run: build
	$(BUILD)/app/vdhpromo

test: build check-includes check-docs
	ctest --preset $(PRESET) --parallel $(CTEST_JOBS)

bench: build
	scripts/install-deps bench
	$(BUILD)/bench/vdhpromo_bench
	QT_QPA_PLATFORM=$${QT_QPA_PLATFORM:-offscreen} $(BUILD)/bench/app/vdhpromo_app_bench

# A Debian package of the editor (build/default/vdhpromo_VERSION_ARCH.deb), and a check that it
# installs, runs and removes cleanly on this machine (as root or through sudo).
package: build
	scripts/install-deps package
	cmake --build --preset $(PRESET) --target package

test-package: package
	scripts/install-deps desktop
	scripts/test-package $(BUILD)

# The portable bundle for every other Linux system (build/default/vdhpromo-VERSION-linux-x86_64.tar.gz),
# and a check that it runs, loads and saves on a clean Debian 13 root without Qt (made once per
# machine with debootstrap into ~/.cache/vdhpromo; needs root) and that its menu step undoes cleanly.
package-linux: build
	scripts/install-deps bundle
	scripts/package-linux $(BUILD)

test-linux-bundle: package-linux
	scripts/install-deps bundle-test
	scripts/test-linux-bundle $(BUILD)

# The editor for 64-bit Windows, built with MinGW-w64 and tested under Wine, in a throwaway Wine
# prefix inside the build folder (its first start takes a while). Qt for MinGW-w64 is built once per
# machine from Debian's qt6-base source into ~/.cache/vdhpromo (scripts/build-qt-mingw, about 30
# minutes on two idle cores). Wine keeps QT_* variables from Windows programs: the window tests'
# settings go into the prefix.
WINDOWS_BUILD := build/windows
WINE_ENV := WINEPREFIX=$(CURDIR)/$(WINDOWS_BUILD)/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
VERSION = $(shell awk '/^project/ && $$2 == "VERSION" {print $$3}' CMakeLists.txt)
WINDOWS_ZIP = $(WINDOWS_BUILD)/vdhpromo-$(VERSION)-windows-x64.zip
WINDOWS_MSI = $(WINDOWS_BUILD)/vdhpromo-$(VERSION)-windows-x64.msi

windows-build:
	scripts/install-deps base gui windows windows-gui
	scripts/build-qt-mingw
	VDH_QT_MINGW_PREFIX=$$(scripts/build-qt-mingw --print-prefix) cmake --preset windows $(CONFIGURE_FLAGS)
	cmake --build --preset windows
	[ -f $(WINDOWS_BUILD)/wineprefix/system.reg ] || { $(WINE_ENV) wineboot -i && $(WINE_ENV) wineserver -w; }
	$(WINE_ENV) wine reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /d offscreen /f >/dev/null
	$(WINE_ENV) wine reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /d 'Z:\usr\share\fonts\truetype\liberation' /f >/dev/null

# Every test under Wine, the window tests included, then the real window: load from the
# registry's SaveGames folder, select a promotion, save, and a screenshot in build/screenshots/;
# then names in the code page of a Russian, Polish and Greek Windows (Wine follows the locale).
test-windows: windows-build
	ctest --preset windows --parallel $(CTEST_JOBS)
	scripts/windows-smoke $(WINDOWS_BUILD)/app/vdhpromo.exe $(WINDOWS_BUILD)/smoke-wineprefix \
	    $(WINDOWS_BUILD)/tests/vdhpromo_sample_header.exe
	scripts/test-windows-codepages $(WINDOWS_BUILD)/app/vdhpromo.exe $(WINDOWS_BUILD)/smoke-wineprefix \
	    $(WINDOWS_BUILD)/tests/vdhpromo_sample_header.exe

# Only the model and its tests for Windows, without Qt: minutes instead of an hour on a machine
# that has not built Qt yet.
test-windows-model:
	scripts/install-deps base windows
	cmake --preset windows $(CONFIGURE_FLAGS)
	cmake --build --preset windows
	[ -f $(WINDOWS_BUILD)/wineprefix/system.reg ] || { $(WINE_ENV) wineboot -i && $(WINE_ENV) wineserver -w; }
	ctest --preset windows

# The zip a player downloads; then the unpacked zip runs the same smoke test in a fresh prefix.
# Then the installer (per user, wixl): silent install, upgrade and removal under Wine.
package-windows: windows-build
	cmake --build --preset windows --target package_windows
	rm -rf $(WINDOWS_BUILD)/unpacked $(WINDOWS_BUILD)/fresh-wineprefix
	mkdir -p $(WINDOWS_BUILD)/unpacked
	cd $(WINDOWS_BUILD)/unpacked && unzip -q ../$(notdir $(WINDOWS_ZIP))
	scripts/windows-smoke $(WINDOWS_BUILD)/unpacked/vdhpromo-$(VERSION)-windows-x64/vdhpromo.exe \
	    $(WINDOWS_BUILD)/fresh-wineprefix $(WINDOWS_BUILD)/tests/vdhpromo_sample_header.exe \
	    build/screenshots/from-zip
	rm -rf $(WINDOWS_BUILD)/fresh-wineprefix
	@echo "$(WINDOWS_ZIP): $$(du -k $(WINDOWS_ZIP) | cut -f1) KiB"
	cmake --build --preset windows --target package_windows_msi
	scripts/test-windows-msi $(WINDOWS_MSI) $(WINDOWS_BUILD)/upgrade-test/*.msi $(VERSION) \
	    $(WINDOWS_BUILD)/msi-wineprefix
	rm -rf $(WINDOWS_BUILD)/msi-wineprefix
	@echo "$(WINDOWS_MSI): $$(du -k $(WINDOWS_MSI) | cut -f1) KiB"

check: check-includes check-docs check-test check-tidy check-fuzz

# Which folder, layer and header may include which (docs/building.md, "Layout"): needs no build.
check-includes:
	scripts/check-includes

# Every repository path README.md and docs/ name exists: a rename fails here, not in a reader's
# hands. Needs no build either.
check-docs:
	scripts/check-docs

check-deps:
	scripts/install-deps base gui screen-reader check

check-build: check-deps
	cmake --preset check
	cmake --build --preset check

check-test: check-build
	ctest --preset check --parallel $(CTEST_JOBS)

# Every model, file layer and window source that the check build compiles; findings in their own headers
# count too. Any finding fails.
check-tidy: SHELL := /bin/bash
check-tidy: check-build
	@set -o pipefail; \
	files=$$(grep -o '"file": "[^"]*"' $(CHECK_BUILD)/compile_commands.json | sed 's/^"file": "//; s/"$$//' \
	    | grep -E '^$(CURDIR)/($(subst $() ,|,$(TIDY_DIRS)))/' | sort -u) \
	    || { echo "clang-tidy: no $(TIDY_DIRS) sources in $(CHECK_BUILD)/compile_commands.json" >&2; exit 1; }; \
	echo "clang-tidy over $(TIDY_DIRS): $$(echo "$$files" | wc -l) files"; \
	echo "$$files" | xargs -n 4 -P 2 clang-tidy -p $(CHECK_BUILD) --quiet 2>&1 \
	    | { grep -v -E '^[0-9]+ warnings? (generated|treated as errors)\.$$' || true; }
	@echo "clang-tidy: clean"

check-fuzz: check-build
	fuzz/run $(CHECK_BUILD) $(FUZZ_SECONDS)

clean:
	rm -rf build
