# The two set-up commands: `make play` and `make test`.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
TEST_DIR := build/test
PLAY_DIR := build/release

.PHONY: play test deps

deps:
	@bash scripts/install-deps.sh

test: deps
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DTANKARENA_SANITIZE=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	# The long battle sweeps among the tests run on the fast game.
	cmake -S . -B $(PLAY_DIR) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(PLAY_DIR) -j $(JOBS) --target tankarena
	cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS)

play: deps
	cmake -S . -B $(PLAY_DIR) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(PLAY_DIR) -j $(JOBS) --target tankarena
	$(PLAY_DIR)/tankarena play
