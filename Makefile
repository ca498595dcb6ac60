# The two set-up commands: `make run` and `make test`. Both install what is missing first.
PRESET ?= release
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc)
MAKEFLAGS += --no-print-directory

.PHONY: all deps configure build run test bench bench-smoke clean

all: build

deps:
	@scripts/install-deps.sh $(DEPS)

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

run: build
	@if [ -x $(BUILD_DIR)/ui/quorvane ]; then $(BUILD_DIR)/ui/quorvane; fi

test: build
	@ctest --preset $(PRESET) -j $(JOBS)

bench: build
	@scripts/run-benchmarks.sh $(BUILD_DIR)

# Every benchmark once through, as briefly as it goes: CI's check that none crashes, fails or
# loses its ratio line. Its figures mean nothing.
bench-smoke: build
	@scripts/run-benchmarks.sh $(BUILD_DIR) --smoke

clean:
	@rm -rf build

# Beyond run and test; each installs the tools it needs first (scripts/install-deps.sh groups).
.PHONY: package lint-package sanitize soak fuzz fuzz-smoke format-check tidy

test: DEPS += validate

# The .deb, in build/release: make package && sudo apt install ./build/release/quorvane_*.deb
package: DEPS += package
package: build
	@cd $(BUILD_DIR) && cpack -G DEB
	@scripts/check-package.sh $(BUILD_DIR)/quorvane_*.deb

# The .deb again through Debian's own checker, as CI does: any error or warning fails.
lint-package: package
	@scripts/install-deps.sh lintian
	@lintian --fail-on error,warning --display-info $(BUILD_DIR)/quorvane_*.deb

# Every test again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize:
	@$(MAKE) test PRESET=asan

# The window walk with fresh seeds for SOAK_SECONDS, built with the sanitizers unless PRESET is
# given (make soak PRESET=release goes faster).
SOAK_SECONDS ?= 60
ifeq ($(origin PRESET),file)
SOAK_PRESET := asan
else
SOAK_PRESET := $(PRESET)
endif
soak:
	@PRESET=$(SOAK_PRESET) scripts/soak.sh $(SOAK_SECONDS)

# Each fuzz target for FUZZ_SECONDS; fuzz-smoke is the short run CI makes.
FUZZ_SECONDS ?= 600
fuzz:
	@scripts/fuzz.sh $(FUZZ_SECONDS)
fuzz-smoke:
	@scripts/fuzz.sh 15

format-check:
	@scripts/install-deps.sh lint
	@git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

# clang-tidy over every source; a few minutes on two cores.
tidy: build
	@scripts/tidy.sh $(BUILD_DIR)

# The Windows build, cross-compiled here: quorvane.exe, the zip, the installer and the relink kit in
# build/windows. Qt for Windows is built once from Debian's source into a cache outside the clone
# (scripts/build-qt-windows.sh, 15-30 minutes on two cores) and reused after.
.PHONY: windows windows-test
WINDOWS_DIR := build/windows

windows: DEPS += windows
windows: deps
	@qt=$$(JOBS=$(JOBS) scripts/build-qt-windows.sh) && \
	  QUORVANE_WINDOWS_QT=$$qt cmake --preset windows >/dev/null
	@cmake --build --preset windows -j $(JOBS)
	@cd $(WINDOWS_DIR) && cpack -G ZIP >/dev/null
	@cmake --build --preset windows --target installer relink-kit
	@ls -l $(WINDOWS_DIR)/ui/quorvane.exe $(WINDOWS_DIR)/quorvane-*.zip $(WINDOWS_DIR)/quorvane-*-setup.exe

# The tests, the installer and the program's window under wine, in a throw-away wine prefix.
windows-test: windows
	@JOBS=$(JOBS) scripts/windows-test.sh $(WINDOWS_DIR)
