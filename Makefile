# `make run` builds and starts the program; `make test` builds and runs every test;
# `make bench` measures the program in a terminal beside a minimal curses program.
BUILD ?= build
TEST_BUILD ?= build-test
BENCH_BUILD ?= build-bench
RUNS ?= 5
BATCH_ROWS ?= 1000000
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: build run test bench clean

build:
	cmake -S . -B $(BUILD) -DBUILD_TESTING=OFF
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/quadfix

# Tests build apart, with AddressSanitizer and UndefinedBehaviorSanitizer.
test:
	cmake -S . -B $(TEST_BUILD) -DBUILD_TESTING=ON -DQUADFIX_SANITIZE=ON
	cmake --build $(TEST_BUILD) -j $(JOBS)
	cd $(TEST_BUILD) && ctest --output-on-failure -j $(JOBS)

bench:
	cmake -S bench -B $(BENCH_BUILD)
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	./$(BENCH_BUILD)/bench_driver ./$(BENCH_BUILD)/quadfix/quadfix ./$(BENCH_BUILD)/reference $(RUNS)
	./$(BENCH_BUILD)/batch_bench ./$(BENCH_BUILD)/quadfix/quadfix $(BATCH_ROWS)

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(BENCH_BUILD)
