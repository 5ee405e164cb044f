# zlib's deflate built from its sources as the static library ZLIB::ZLIB,
# for the Windows build, which has no zlib of the system's to link. Only
# what writing a .kmz needs: deflate and its checksums.
# scripts/build-windows.sh fetches Debian's source package and gives its
# folder as TARNIVO_ZLIB_SOURCE.
enable_language(C)
if(NOT EXISTS ${TARNIVO_ZLIB_SOURCE}/deflate.c)
  message(FATAL_ERROR "${TARNIVO_ZLIB_SOURCE}/deflate.c is missing: run scripts/fetch-debian-source.sh zlib")
endif()
add_library(tarnivo_zlib STATIC
  ${TARNIVO_ZLIB_SOURCE}/adler32.c
  ${TARNIVO_ZLIB_SOURCE}/crc32.c
  ${TARNIVO_ZLIB_SOURCE}/deflate.c
  ${TARNIVO_ZLIB_SOURCE}/trees.c
  ${TARNIVO_ZLIB_SOURCE}/zutil.c)
target_include_directories(tarnivo_zlib SYSTEM PUBLIC ${TARNIVO_ZLIB_SOURCE})
add_library(ZLIB::ZLIB ALIAS tarnivo_zlib)
