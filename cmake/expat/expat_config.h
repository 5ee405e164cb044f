/* expat's build settings for the Windows build, the ones expat's own CMake
   chooses for MinGW-w64 on x86-64: a little-endian target, namespaces and
   DTDs on, and 1024 bytes of context kept around the parse position.
   On Windows expat takes its hash salt from rand_s. */
#ifndef EXPAT_CONFIG_H
#define EXPAT_CONFIG_H 1

#define BYTEORDER 1234
#define HAVE_STDINT_H 1
#define HAVE_STDLIB_H 1
#define HAVE_STRING_H 1
#define HAVE_SYS_TYPES_H 1
#define XML_CONTEXT_BYTES 1024
#define XML_DTD 1
#define XML_NS 1

#endif
