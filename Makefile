# `make run` builds and starts the program; `make test` builds and runs every test;
# `make bench` measures the program in a terminal beside a minimal curses program,
# its command line beside cs2cs and GeodSolve, and the browser page in headless
# Chromium; `make deb` builds a package; `make web` builds the browser page.
BUILD ?= build
TEST_BUILD ?= build-test
BENCH_BUILD ?= build-bench
DEB_BUILD ?= build-deb
WEB_BUILD ?= build-web
RUNS ?= 5
BATCH_ROWS ?= 1000000
BATCH_RUNS ?= 3
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: packages web-packages build run test bench deb web web-test clean

# The Debian packages the project needs, installed when any is missing.
packages:
	@bash setup/install-packages.sh

# What the browser page and its tests need besides: emscripten, Chromium.
web-packages:
	@bash setup/install-packages.sh setup/web-packages.txt

build: packages
	cmake -S . -B $(BUILD) -DBUILD_TESTING=OFF
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/quadfix

# Tests build apart, with AddressSanitizer and UndefinedBehaviorSanitizer.
test: packages
	cmake -S . -B $(TEST_BUILD) -DBUILD_TESTING=ON -DQUADFIX_SANITIZE=ON
	cmake --build $(TEST_BUILD) -j $(JOBS)
	cd $(TEST_BUILD) && ctest --output-on-failure -j $(JOBS)

bench: packages web
	cmake -S bench -B $(BENCH_BUILD)
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	./$(BENCH_BUILD)/bench_driver ./$(BENCH_BUILD)/quadfix/quadfix ./$(BENCH_BUILD)/reference $(RUNS)
	./$(BENCH_BUILD)/batch_bench ./$(BENCH_BUILD)/quadfix/quadfix $(BATCH_ROWS) $(BATCH_RUNS)
	bash tests/browser/modules.sh
	node bench/web_bench.mjs $(WEB_BUILD)/quadfix.html

# A Debian package of the program, its man page and its bash completion.
deb: packages
	cmake -S . -B $(DEB_BUILD) -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=Release
	cmake --build $(DEB_BUILD) -j $(JOBS)
	cd $(DEB_BUILD) && cpack -G DEB

# The worksheet in one self-contained page, $(WEB_BUILD)/quadfix.html. Debian's
# emscripten wants Debian's python3 and its node modules (acorn) found.
EMSCRIPTEN_ENV = PATH=/usr/bin:$$PATH NODE_PATH=/usr/share/nodejs
web: web-packages
	$(EMSCRIPTEN_ENV) emcmake cmake -S web -B $(WEB_BUILD)
	$(EMSCRIPTEN_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)

# The page in headless Chromium, screen for screen against the scripted backend.
web-test: web packages
	cmake -S . -B $(TEST_BUILD) -DBUILD_TESTING=ON -DQUADFIX_SANITIZE=ON
	cmake --build $(TEST_BUILD) -j $(JOBS) --target screen_dump
	bash tests/browser/run.sh $(WEB_BUILD)/quadfix.html $(TEST_BUILD)/tests/screen_dump

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(BENCH_BUILD) $(DEB_BUILD) $(WEB_BUILD)
