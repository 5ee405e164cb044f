#pragma once

#include "conversion/model/TextSink.h"
#include "platform/Failure.h"

#include <memory>

namespace tarnivo {

// Text kept aside while a run goes on, to be written on when the output it
// belongs in reaches its place: a part of a file that comes after parts not
// yet known. The core keeps it in memory; the programs give spools in
// temporary files (output/SpooledText.h), so that a large part costs little
// memory.
class TextSpool : public TextSink {
public:
    // Writes the text kept into sink, or tells why it could not all be kept.
    virtual Failure copyTo(TextSink& sink) = 0;
};

// Makes the spools that a builder keeps its parts in.
class TextSpools {
public:
    virtual ~TextSpools() = default;
    virtual std::unique_ptr<TextSpool> make() = 0;
};

// Spools in memory, for tests, fuzzers and benchmarks.
class MemorySpools : public TextSpools {
public:
    std::unique_ptr<TextSpool> make() override;
};

// One set of memory spools for all who need no other.
TextSpools& memorySpools();

} // namespace tarnivo
