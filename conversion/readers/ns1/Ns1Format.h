#pragma once

#include "conversion/readers/LogFormatReader.h"

namespace tarnivo {

/* NetStumbler's own .ns1 log (its layout: Ns1Entries.h), read as it streams
 * in, one entry at a time.
 *
 * Each entry with a fix is one access point, at its best position (where
 * its signal was strongest); when that is 0,0, at its strongest sample with
 * a fix; an entry with neither is left out and counted. Every sample with a
 * fix is handed on as a sighting after its access point's record.
 *
 * A file that ends inside an entry, or whose sample cannot be read, keeps
 * the whole entries before it and tells counts.damage where it broke.
 * Versions other than those released, and a file that ends inside its
 * header, fail as a whole.
 */
const LogFormatReader& ns1Format();

} // namespace tarnivo
