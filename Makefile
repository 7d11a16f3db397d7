# The two commands of the README. Both install what they need first.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps configure build play test sanitize bench format clean

deps:
	scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -G Ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The main job: one whole evaluation match on the shipped policies, headless,
# with its event log and statistics record in $(BUILD)/runs/play.
play: build
	$(BUILD)/main/tarn --batchmode --evaluation --seed 7 --output $(BUILD)/runs/play

test: build
	cd $(BUILD) && xvfb-run -a ctest --output-on-failure -j $(JOBS) --timeout 300

# The test suite once more, built with AddressSanitizer and
# UndefinedBehaviorSanitizer (leaks of system libraries are suppressed).
SANITIZE_BUILD ?= build-sanitize
sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DTARN_SANITIZE=address,undefined
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && \
	  ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/sanitizers/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  xvfb-run -a ctest --output-on-failure -j $(JOBS) --timeout 600

bench: build
	$(BUILD)/bench/tarn_bench

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD)
