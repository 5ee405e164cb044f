# expat's parser built from its sources as the static library EXPAT::EXPAT,
# for the Windows build, which has no expat of the system's to link.
# scripts/build-windows.sh fetches Debian's source package and gives its
# expat folder as TARNIVO_EXPAT_SOURCE.
enable_language(C)
set(expatLib ${TARNIVO_EXPAT_SOURCE}/lib)
if(NOT EXISTS ${expatLib}/xmlparse.c)
  message(FATAL_ERROR "${expatLib}/xmlparse.c is missing: run scripts/fetch-debian-source.sh expat")
endif()
add_library(tarnivo_expat STATIC ${expatLib}/xmlparse.c ${expatLib}/xmlrole.c ${expatLib}/xmltok.c)
target_include_directories(tarnivo_expat PRIVATE ${CMAKE_CURRENT_LIST_DIR}/expat)
target_include_directories(tarnivo_expat SYSTEM PUBLIC ${expatLib})
# Without it expat.h declares its functions as imported from a DLL.
target_compile_definitions(tarnivo_expat PUBLIC XML_STATIC)
# expat prints a ptrdiff_t with "%I64d", right for the Windows C runtime,
# which GCC checks as if it were GNU printf's.
target_compile_options(tarnivo_expat PRIVATE -Wno-format)
add_library(EXPAT::EXPAT ALIAS tarnivo_expat)
