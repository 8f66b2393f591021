# The two set-up commands: `make run` and `make test`. `make bench` runs the benchmarks.
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
DEMO_DIR ?= $(BUILD_DIR)/demo
DEB_PACKAGES = cmake g++ make pkg-config libncurses-dev libgtest-dev libbenchmark-dev libicu-dev \
  tmux groff-base libcairo2-dev fonts-dejavu-core poppler-utils libpango1.0-dev libxml2-dev time \
  libxxhash-dev

.PHONY: all build test run bench install deps clean sanitize fuzz-deps fuzz-build fuzz fuzz-regress \
  lint-deps lint format-check format
# WERROR=ON makes every compiler warning an error (CI builds so); it takes effect when a build
# folder is first configured.
WERROR ?= OFF

all: build

deps:
	@missing=""; \
	for p in $(DEB_PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing missing packages:$$missing"; \
	    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	  else \
	    echo "KINSCOPE needs these Debian packages:$$missing"; \
	    echo "Install them with: sudo apt-get install$$missing"; \
	    exit 1; \
	  fi; \
	fi

$(BUILD_DIR)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKINSCOPE_WERROR=$(WERROR)

build: deps $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 300

# Only what the demo needs: the program, its data files and the database builder.
run: deps $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS) --target kinscope datafiles gedcom2paf
	tools/make_demo.sh $(BUILD_DIR) $(DEMO_DIR)
	cd $(DEMO_DIR) && $(abspath $(BUILD_DIR))/kinscope

# Each benchmark is run BENCH_REPETITIONS times and its median reported, as other work on the
# machine disturbs single runs.
BENCH_REPETITIONS ?= 5
bench: build
	@test -x $(BUILD_DIR)/kinscope_bench || { echo "Google Benchmark is not installed: sudo apt-get install libbenchmark-dev"; exit 1; }
	tools/make_demo.sh $(BUILD_DIR) $(DEMO_DIR)
	cd $(BUILD_DIR) && ./kinscope_bench --benchmark_repetitions=$(BENCH_REPETITIONS) \
	  --benchmark_report_aggregates_only=true

# Installs under PREFIX (bin, share/kinscope, share/man/man1); DESTDIR stages it elsewhere.
# Builds only what it installs.
PREFIX ?= /usr/local
INSTALLED_TARGETS = kinscope kinscope-replay gedcom2paf paf2gedcom kinscope-pdf kinscope-chart datafiles
install: deps $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS) --target $(INSTALLED_TARGETS)
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

# Every target built with AddressSanitizer and UndefinedBehaviorSanitizer in its own folder, and
# every test run there. The first report stops the program with a failing status; address
# reports also go to files (those of the programs the tests start in tmux or as child processes
# too), and any such file fails the run.
SANITIZE_DIR ?= build-sanitize
SANITIZE_REPORTS = $(abspath $(SANITIZE_DIR))/sanitizer-reports
SANITIZE_ENV = ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:log_path=$(SANITIZE_REPORTS)/asan \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

$(SANITIZE_DIR)/CMakeCache.txt: | deps
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKINSCOPE_SANITIZE=ON \
	  -DKINSCOPE_WERROR=$(WERROR)

sanitize: deps $(SANITIZE_DIR)/CMakeCache.txt
	rm -rf $(SANITIZE_REPORTS) && mkdir -p $(SANITIZE_REPORTS)
	$(SANITIZE_ENV) cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS) --timeout 600; \
	status=$$?; \
	for report in $(SANITIZE_REPORTS)/*; do \
	  [ -e "$$report" ] || continue; echo "Sanitizer report $$report:"; cat "$$report"; status=1; \
	done; \
	exit $$status

# The libFuzzer harnesses under fuzz/, built with clang in their own folder. `make fuzz` runs
# each for FUZZ_SECONDS from the seed corpus; `make fuzz-regress` runs each over the corpus once.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_PACKAGES = clang libclang-rt-dev

fuzz-deps:
	@$(MAKE) --no-print-directory deps DEB_PACKAGES="$(FUZZ_PACKAGES)"

$(FUZZ_DIR)/CMakeCache.txt: | deps fuzz-deps
	cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DKINSCOPE_FUZZ=ON -DKINSCOPE_WERROR=$(WERROR)

fuzz-build: deps fuzz-deps $(FUZZ_DIR)/CMakeCache.txt
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzzers

fuzz: fuzz-build
	fuzz/run.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

fuzz-regress: fuzz-build
	fuzz/run.sh $(FUZZ_DIR) 0

# The code checks CI runs: `make format-check` compares every C++ file with .clang-format
# (`make format` rewrites them so), `make lint` runs clang-tidy with .clang-tidy over every
# source file, JOBS at a time; each fails on any finding.
LINT_PACKAGES = clang-format clang-tidy
# Tracked files and new ones not yet added, as long as git does not ignore them.
CXX_FILES = git ls-files --cached --others --exclude-standard '*.cpp' '*.h'

lint-deps:
	@$(MAKE) --no-print-directory deps DEB_PACKAGES="$(LINT_PACKAGES)"

format-check: lint-deps
	$(CXX_FILES) | xargs clang-format --dry-run --Werror

format: lint-deps
	$(CXX_FILES) | xargs clang-format -i

# The compile commands come from configuring the build folder; nothing needs building.
lint: deps lint-deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
	tools/lint.sh $(BUILD_DIR) $(JOBS)

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR)
