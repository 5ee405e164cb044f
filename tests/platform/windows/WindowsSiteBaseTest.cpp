#include "platform/SiteBase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace tarnivo;

namespace {

// Windows paths come with a drive letter and backslashes; the page gets
// them as file URLs with forward slashes.
TEST(WindowsSiteBase, BackslashPathBecomesFileUrl)
{
    const std::filesystem::path folder("C:\\Program Files\\Tarnivo\\share\\tarnivo\\web");
    EXPECT_EQ(fileUrl(folder.generic_string()), "file:///C:/Program%20Files/Tarnivo/share/tarnivo/web");
}

TEST(WindowsSiteBase, ProgramFolderWithDriveLetterFindsTheBuiltSite)
{
    // The build tree as the program finds it: "X:\...\app".
    const std::filesystem::path program =
        std::filesystem::absolute(TARNIVO_TEST_PROGRAM_FOLDER).lexically_normal().make_preferred();
    ASSERT_TRUE(program.has_root_name()) << program;
    ASSERT_NE(program.native().find(L'\\'), std::wstring::npos) << program;

    const std::filesystem::path site = webFolderFor(program, webFolderPlaces());
    const std::string drive = program.root_name().string();
    EXPECT_EQ(fileUrl(site.generic_string()), "file:///" + drive + TARNIVO_TEST_BUILT_SITE);
}

} // namespace
