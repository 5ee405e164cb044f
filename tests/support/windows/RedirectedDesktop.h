#pragma once

namespace tarnivo {

// The desktop of the Windows tests' Wine prefix, which write-test-registry.sh
// moves there through the user shell folders: a user whose name holds
// letters of no single 8-bit code page (Greek and Turkish).
inline constexpr const char* kRedirectedDesktop =
    "C:\\users\\\xce\xa9\xce\xbc\xce\xad\xce\xb3\xce\xb1 \xc3\x96l\xc3\xa7\xc3\xbc\\Desktop"; // Ωμέγα Ölçü

} // namespace tarnivo
