#pragma once

#include "platform/MessageBoxes.h"
#include "platform/ProgramStarter.h"
#include "platform/Registry.h"

#include <string>

namespace tarnivo {

// Finding and starting the system's system information tool, whose location
// the local machine's registry holds, tried in this order:
//   "SOFTWARE\Microsoft\Shared Tools\MSINFO", value "PATH": the tool's full path;
//   "SOFTWARE\Microsoft\Shared Tools Location", value "MSINFO": the folder that
//   holds "MSINFO32.EXE".

inline constexpr const char* kSysInfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr const char* kSysInfoValue = "PATH";
inline constexpr const char* kSysInfoLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr const char* kSysInfoLocationValue = "MSINFO";
// Kept on purpose: joined to the registered folder with a backslash on
// every system, as the registry holds Windows paths.
inline constexpr const char* kSysInfoProgramName = "\\MSINFO32.EXE";
inline constexpr const char* kSysInfoUnavailable = "System Information Is Unavailable At This Time";

// The size of the buffer a registry value is read into.
inline constexpr std::uint32_t kKeyValueBufferSize = 1024;

// Reads the value SubKeyRef of the key KeyName below KeyRoot, opened for
// reading only. A value whose stored bytes end with a NUL loses that NUL.
// A text value (type 1) becomes KeyVal. For a number (type 4), the bytes
// from the last to the first are appended to KeyVal as upper-case
// hexadecimal digits without leading zeros, and KeyVal becomes the decimal
// text of the hexadecimal number "&h" KeyVal (unchanged when that is no
// hexadecimal number). Values of any other type leave KeyVal as it was.
//
// Kept on purpose: a number's closing zero byte goes like a text's closing
// NUL, and the digits of each byte lose their leading zero, so 258 (bytes
// 02 01 00 00) reads as "&h012", that is "18", not "258". The tool's
// locations are texts, so this only decides what a number stored there by
// mistake becomes, and it becomes what it always has.
// An absent key or value, a value that is empty or longer than the buffer,
// or any other failure: false, and KeyVal becomes empty.
bool GetKeyValue(Registry& registry, RegistryRoot KeyRoot, const std::string& KeyName, const std::string& SubKeyRef,
    std::string& KeyVal);

// Starts the system information tool from the first registry location that
// has a value; the folder of the second counts only when "MSINFO32.EXE" is
// an ordinary file in it (not a folder, not hidden, not a system file). When
// no location has one, or the tool cannot be started, shows
// "System Information Is Unavailable At This Time".
void StartSysInfo(Registry& registry, ProgramStarter& starter, MessageBoxes& messages);

} // namespace tarnivo
