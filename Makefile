# The two commands of the README. Both install what they need first.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps configure build game play evaluate test sanitize bench format clean

deps:
	scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -G Ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Only the program and its content, not the tests and benchmarks.
game: configure
	cmake --build $(BUILD) -j $(JOBS) --target tarn

# The main job: the game in a window, on the built-in offline backend.
play: game
	$(BUILD)/main/tarn

# One whole evaluation match on the shipped policies, headless, with its
# event log and statistics record in $(BUILD)/runs/evaluate.
evaluate: game
	$(BUILD)/main/tarn --batchmode --evaluation --seed 7 --output $(BUILD)/runs/evaluate

test: build
	cd $(BUILD) && xvfb-run -a ctest --output-on-failure -j $(JOBS) --timeout 300

# The test suite once more, built with AddressSanitizer and
# UndefinedBehaviorSanitizer. Tests that open a window or an audio device
# run without leak checks: SDL loads and unloads the X11, GL and audio
# libraries, so their leaks come from modules the leak report can no longer
# name (and the slow unwinder that could makes Mesa's shader compiles take
# minutes). Memory errors and undefined behaviour are checked everywhere.
SANITIZE_BUILD ?= build-sanitize
WITH_DEVICES = Render|Window|Screenshot|Reveal|Audio|Sound|Shell|Framing|Canvas|Text|UI|Widget|Locale|Click|Avatar|StartUp|Startup|SignIn|Loading|Controls
SANITIZE_ENV = ASAN_OPTIONS=strict_string_checks=1:detect_leaks=$(1) \
  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/sanitizers/lsan.supp:print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Optimised lightly and with line tables only: the checks need no more, and
# the build takes a good part less time.
sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DTARN_SANITIZE=address,undefined -DTARN_BENCH=OFF \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
	  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG"
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && $(call SANITIZE_ENV,1) xvfb-run -a ctest --output-on-failure -j $(JOBS) --timeout 600 -E '$(WITH_DEVICES)'
	cd $(SANITIZE_BUILD) && $(call SANITIZE_ENV,0) xvfb-run -a ctest --output-on-failure -j $(JOBS) --timeout 600 -R '$(WITH_DEVICES)'

bench: build
	$(BUILD)/bench/tarn_bench

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD)
