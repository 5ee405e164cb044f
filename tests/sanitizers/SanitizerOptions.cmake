# Read by CTest in a build with TARNIVO_SANITIZE: every test runs with these
# options. Any report aborts the program, so that its test fails even where
# CTest judges a test by its output alone; leaks are reported when a program
# ends, less the third-party ones in leak-suppressions.txt.
set(ENV{ASAN_OPTIONS} "detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:halt_on_error=1:abort_on_error=1")
set(ENV{UBSAN_OPTIONS} "print_stacktrace=1:halt_on_error=1:abort_on_error=1")
set(ENV{LSAN_OPTIONS} "suppressions=${CMAKE_CURRENT_LIST_DIR}/leak-suppressions.txt:print_suppressions=0")
