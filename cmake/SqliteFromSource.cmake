# SQLite built from its amalgamation as the static library SQLite::SQLite3,
# for the Windows build, which has no SQLite of the system's to link.
# scripts/build-windows.sh fetches Debian's source package, which holds
# SQLite's canonical sources, makes the amalgamation (sqlite3.c, sqlite3.h)
# from them with SQLite's own tooling, and gives its folder as
# TARNIVO_SQLITE_SOURCE.
enable_language(C)
if(NOT EXISTS ${TARNIVO_SQLITE_SOURCE}/sqlite3.c)
  message(FATAL_ERROR "${TARNIVO_SQLITE_SOURCE}/sqlite3.c is missing: run scripts/build-windows.sh")
endif()
add_library(tarnivo_sqlite STATIC ${TARNIVO_SQLITE_SOURCE}/sqlite3.c)
target_include_directories(tarnivo_sqlite SYSTEM PUBLIC ${TARNIVO_SQLITE_SOURCE})
# Only what reading a log needs: no extensions loaded from files, one
# thread per connection. Deserialising (reading a log held in memory) is
# on by default.
target_compile_definitions(tarnivo_sqlite PRIVATE
  SQLITE_OMIT_LOAD_EXTENSION SQLITE_THREADSAFE=1 SQLITE_DEFAULT_MEMSTATUS=0 SQLITE_DQS=0)
add_library(SQLite::SQLite3 ALIAS tarnivo_sqlite)
