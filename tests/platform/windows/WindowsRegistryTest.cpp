/*
 * Reads values of a test key through WindowsRegistry and GetKeyValue. Each case gives the text
 * KeyVal holds on entry and what it must hold after the call. A failed read leaves KeyVal empty,
 * while an expandable value succeeds without changing it. StartSysInfo runs with a recording
 * program starter and recording message boxes, so the program it would start is only noted.
 */
#include "platform/windows/WindowsRegistry.h"
#include "platform/SystemInformationTool.h"
#include "tests/support/RecordingMessageBoxes.h"
#include "tests/support/RecordingProgramStarter.h"

#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tarnivo;

// The values that write-test-registry.sh stores with Wine's reg tool, read
// back through the registry functions of the Windows API.

namespace {

const std::string kKey = "SOFTWARE\\Tarnivo\\Test";

// One registry read: the value name under kKey, KeyVal before the call, and the result and KeyVal
// expected after it.
struct RegistryCase : NamedCase {
    const char* valueName;
    std::string keyValOnEntry;
    bool expectedResult;
    std::string expectedKeyVal;
};

class WindowsRegistryValue : public testing::TestWithParam<RegistryCase> { };

TEST_P(WindowsRegistryValue, ReadsWhatRegAddWrote)
{
    const RegistryCase& row = GetParam();
    WindowsRegistry registry;
    // A copy is needed because GetKeyValue writes through its last argument and the parameter row
    // is const.
    std::string KeyVal = row.keyValOnEntry;
    EXPECT_EQ(GetKeyValue(registry, kLocalMachineRoot, kKey, row.valueName, KeyVal), row.expectedResult);
    EXPECT_EQ(KeyVal, row.expectedKeyVal);
}

INSTANTIATE_TEST_SUITE_P(Values, WindowsRegistryValue,
    testing::Values(RegistryCase {"TextLosesItsClosingNul", "Text", "", true, "C:\\Tools\\msinfo32.exe"},
        // Kept on purpose: 258 reads as "18" (see GetKeyValue).
        RegistryCase {"Number258ReadsAs18", "Number", "", true, "18"},
        RegistryCase {"ExpandableTextLeavesKeyValAsItWas", "Expandable", "kept", true, "kept"},
        RegistryCase {"ValueLongerThanBuffer", "Long", "stale", false, ""},
        RegistryCase {"AbsentValue", "Absent", "stale", false, ""}),
    CaseName());

TEST(WindowsRegistry, AbsentKeyIsNotFound)
{
    WindowsRegistry registry;
    RegistryKey key {};
    // openKey is asked directly first, so a missing key shows as NotFound before GetKeyValue's
    // false answer is checked.
    EXPECT_EQ(registry.openKey(kLocalMachineRoot, kKey + "\\Absent", kKeyReadAccess, key), RegistryStatus::NotFound);
    std::string KeyVal = "stale";
    EXPECT_FALSE(GetKeyValue(registry, kLocalMachineRoot, kKey + "\\Absent", "Text", KeyVal));
    EXPECT_EQ(KeyVal, "");
}

TEST(WindowsRegistry, ValueOfAnotherRootIsNotSeen)
{
    WindowsRegistry registry;
    // With this root the test key is expected not to be found, so no value is read.
    const RegistryRoot currentUserRoot = static_cast<RegistryRoot>(-0x7FFFFFFF);
    std::string KeyVal;
    EXPECT_FALSE(GetKeyValue(registry, currentUserRoot, kKey, "Text", KeyVal));
}

// The tool's folder is registered and Wine's system folder holds
// MSINFO32.EXE, so the tool is started from there.
TEST(WindowsRegistry, StartSysInfoFindsTheToolInTheRegisteredFolder)
{
    WindowsRegistry registry;
    RecordingProgramStarter starter;
    RecordingMessageBoxes messages;
    StartSysInfo(registry, starter, messages);
    // Exactly one program is started, the file in the system folder, and no message is shown.
    EXPECT_EQ(starter.started, std::vector<std::string> {"C:\\windows\\system32\\MSINFO32.EXE"});
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
