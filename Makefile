# `make run` builds and starts the program; `make test` builds and runs every test;
# `make bench` measures the program in a terminal beside a minimal curses program,
# and its command line beside cs2cs and GeodSolve; `make deb` builds a package.
BUILD ?= build
TEST_BUILD ?= build-test
BENCH_BUILD ?= build-bench
DEB_BUILD ?= build-deb
RUNS ?= 5
BATCH_ROWS ?= 1000000
BATCH_RUNS ?= 3
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: packages build run test bench deb clean

# The Debian packages the project needs, installed when any is missing.
packages:
	@bash setup/install-packages.sh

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

bench: packages
	cmake -S bench -B $(BENCH_BUILD)
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	./$(BENCH_BUILD)/bench_driver ./$(BENCH_BUILD)/quadfix/quadfix ./$(BENCH_BUILD)/reference $(RUNS)
	./$(BENCH_BUILD)/batch_bench ./$(BENCH_BUILD)/quadfix/quadfix $(BATCH_ROWS) $(BATCH_RUNS)

# A Debian package of the program, its man page and its bash completion.
deb: packages
	cmake -S . -B $(DEB_BUILD) -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=Release
	cmake --build $(DEB_BUILD) -j $(JOBS)
	cd $(DEB_BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(BENCH_BUILD) $(DEB_BUILD)
