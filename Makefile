# The two commands a developer needs: `make play` and `make test`.
JOBS ?= $(shell nproc)

.PHONY: deps play test test-web test-package web serve-web test-debug screenshots bench build-release build-package package format format-check check-layers check-reactions tidy clean

deps:
	@./scripts/install-deps.sh

build-release: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)

play: build-release
	@./scripts/play.sh

test: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	@ctest --preset asan -j $(JOBS) --no-tests=error --output-on-failure
	@$(MAKE) --no-print-directory test-package
	@$(MAKE) --no-print-directory test-web

# The browser version: built, played in headless Chromium (the page; a browser killed
# a dozen times; two tabs; a phone's screen: the notch, the buttons' sizes, Back, on its
# side), and its sound and storage checked there.
test-web: web
	@./tests/web/run.sh
	@./tests/web/run.sh kill-test.mjs 12
	@./tests/web/run.sh tabs-test.mjs
	@./tests/web/run.sh screen-test.mjs build/web-test/screen
	@./tests/web/run.sh load-failure-test.mjs
	@./tests/web/run.sh offline-test.mjs
	@./tests/web/run-probes.sh

# Draws the screenshot tests' reference pictures in tests/reference/ afresh (the
# software renderer repeats its pixels); look at `git diff --stat tests/reference`
# and at the changed pictures before committing them.
screenshots: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	@rm -f tests/reference/*.png
	@DINO_UPDATE_REFERENCES=1 ctest --preset asan -j $(JOBS) -R Screenshot --no-tests=error --output-on-failure

test-debug: deps
	@cmake --preset debug >/dev/null
	@cmake --build --preset debug -j $(JOBS)
	@ctest --preset debug -j $(JOBS) --no-tests=error --output-on-failure

# The browser version in build/web (static files), and a server for it on 127.0.0.1.
web: deps
	@JOBS=$(JOBS) ./scripts/web/build.sh

serve-web: web
	@./scripts/web/serve.sh

# The Debian packages, built with Debian's flags: build/package/dinolaps_<version>_amd64.deb
# and the game's data, dinolaps-data_<version>_all.deb (docs/packaging.md).
package: build-package
	@rm -f build/package/*.deb
	@cd build/package && cpack -G DEB

build-package: deps
	@cmake --preset package >/dev/null
	@cmake --build --preset package -j $(JOBS)

# The packages checked with lintian and hardening-check, unpacked into a scratch root and
# played from there.
test-package: build-package
	@SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./scripts/test-package.sh build/package

bench: build-release
	@for b in build/release/bench_*; do [ -x "$$b" ] && "$$b"; done

format:
	@find src tests bench -name '*.h' -o -name '*.cpp' | xargs clang-format -i

# Fails on any file that `make format` would change.
format-check: deps
	@find src tests bench -name '*.h' -o -name '*.cpp' | xargs clang-format --dry-run -Werror

# Fails on an include of a folder ranked above the including one (scripts/check-layers.sh).
check-layers:
	@./scripts/check-layers.sh

# Fails on a sound, popup, analytics event or tutorial step started outside the reaction
# tables (scripts/check-reactions.sh); its self-test first plants one of each.
check-reactions:
	@./scripts/check-reactions.sh --self-test
	@./scripts/check-reactions.sh

# clang-tidy (.clang-tidy) over every source file; CI runs `scripts/tidy.sh --changed`.
tidy: deps
	@JOBS=$(JOBS) ./scripts/tidy.sh

clean:
	@rm -rf build
