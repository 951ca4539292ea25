# Set-up and everyday commands; see README.md.
BUILD_DIR    ?= build
SANITIZE_DIR ?= build-sanitize
FUZZ_DIR     ?= build-fuzz
TSAN_DIR     ?= build-tsan
JOBS         ?= $(shell nproc)
FUZZ_SECONDS ?= 60
CMAKE_FLAGS  ?=
PREFIX       ?= /usr/local
DESTDIR      ?=

# The real-time capture tests (label "capture", see cmake/QuilloraTargets.cmake) get a second try.
ctest_with_capture_retry = ctest $(1) -LE '^capture$$' && ctest $(1) -L '^capture$$' --repeat until-pass:2

.PHONY: deps configure build test run bench bench-smoke sanitize tsan fuzz install package clean

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) > /dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	@cd $(BUILD_DIR) && $(call ctest_with_capture_retry,-j $(JOBS) --output-on-failure --timeout 300)

run: build
	@scripts/run-app $(BUILD_DIR) $(LESSON)

bench: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target benchmarks
	@scripts/run-benchmarks $(BUILD_DIR)

# Each benchmark once, briefly, JOBS at a time: a crash or a failed check fails (CI).
bench-smoke: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target benchmarks
	@scripts/run-benchmarks $(BUILD_DIR) --smoke $(JOBS)

# Every library and test suite under ASan, UBSan and LSan (Qt offscreen); leaks inside
# system libraries are suppressed by scripts/lsan.supp. Assertions on, line tables; the
# libraries at -O1, the test programs (most of the build) at -O0.
sanitize: deps
	@cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQL_SANITIZE=ON -DQL_WHOLE_SUITES=ON \
	    -DCMAKE_C_FLAGS_DEBUG="-O1 -g1" -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DQL_CHECK_FLAGS=-O0 \
	    -DQL_BUILD_BENCH=OFF -DQL_BUILD_TOOLS=OFF > /dev/null
	@cmake --build $(SANITIZE_DIR) -j $(JOBS)
	@cd $(SANITIZE_DIR) && export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	    LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 && \
	    $(call ctest_with_capture_retry,-j $(JOBS) --output-on-failure --timeout 600)

# The suites whose code starts threads (label "threads" in tests/: the page image cache, the
# IWB library's content unpacking and parsing, the import's pages, the effects' bands, the
# concurrent indices and tasks aside, the lesson package's read and write beside its content,
# picture decoding, thumbnail reads, the colour table, the handwriting reader, the toolbars'
# workers, the font measuring), each suite as one process, under ThreadSanitizer at -O1 with
# line tables; only those suites and what they link are built, without tools and benchmarks.
# The picture programs the build runs report nothing. Their German-locale runs are left out
# (the same code and threads again). The movie and sound players' tests and the recording
# tests are left out: they play and record through GStreamer, whose threads and locks it
# cannot see; so is the scanner suite, a program of its own not built here. Races inside
# Debian's Qt, GLib, D-Bus and PulseAudio, which are not built for the sanitizer, are
# suppressed by scripts/tsan.supp.
tsan: deps
	@cmake -S . -B $(TSAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQL_TSAN=ON -DQL_WHOLE_SUITES=ON \
	    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
	    -DQL_BUILD_BENCH=OFF -DQL_BUILD_TOOLS=OFF > /dev/null
	@TSAN_OPTIONS="report_bugs=0 die_after_fork=0" cmake --build $(TSAN_DIR) -j $(JOBS) --target thread_suites
	@cd $(TSAN_DIR) && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$(CURDIR)/scripts/tsan.supp" \
	    ctest -L '^threads$$' -LE '^locale$$' -E '^(AudioPlayer|MovieDecoder|MoviePlayer|Recorders|MultimediaRecording|media_scanner)' \
	    -j $(JOBS) --output-on-failure --timeout 600

# libFuzzer targets over the readers, the path cutter and the page archive (Qt offscreen),
# each run for FUZZ_SECONDS, JOBS of them at a time; only the fuzzers and the libraries they
# link are built, at -O1 with line tables.
fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
	    -DQL_FUZZ=ON -DQL_BUILD_TESTS=OFF -DQL_BUILD_BENCH=OFF -DQL_BUILD_TOOLS=OFF > /dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzzers
	@scripts/run-fuzzers $(FUZZ_DIR) $(FUZZ_SECONDS) $(JOBS)

# The program under PREFIX (the data folder it reads is fixed when it is built), stripped,
# staged under DESTDIR when given; without DESTDIR the desktop's file-type and application
# databases are updated.
install: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=$(PREFIX) \
	    $(CMAKE_FLAGS) > /dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target quillora huetrack
	@DESTDIR=$(DESTDIR) cmake --install $(BUILD_DIR) --strip

# A Debian package of the installed program (under /usr) in $(BUILD_DIR)/.
package: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
	    $(CMAKE_FLAGS) > /dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target quillora huetrack
	@cd $(BUILD_DIR) && cpack -G DEB

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(TSAN_DIR) $(FUZZ_DIR)
