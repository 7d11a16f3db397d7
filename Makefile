# The two commands of the README. Both install what they need first.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps configure build play test bench format clean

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

bench: build
	$(BUILD)/bench/tarn_bench

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD)
