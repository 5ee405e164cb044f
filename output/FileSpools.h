#pragma once

#include "conversion/model/TextSpool.h"
#include "platform/Failure.h"

#include <memory>

namespace tarnivo {

// Spools in temporary files (SpooledText.h) for the parts of one output
// file that a builder keeps aside. The first spool that cannot keep its
// text, or give it back, is remembered, so that the file fails whole
// instead of being written short.
class FileSpools : public TextSpools {
public:
    std::unique_ptr<TextSpool> make() override;
    // The first failure, without a path: the spools' files have none.
    const Failure& failure() const { return m_failure; }

private:
    class Spool;

    Failure m_failure;
};

} // namespace tarnivo
