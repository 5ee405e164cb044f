#include "tests/support/ConvertCommandRun.h"

#include "platform/Utf8Path.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace tarnivo;

// Logs and output folders named in any script, as users name them: the
// program keeps every name in UTF-8 and hands it to the system whole.

namespace {

const std::string kRecord = "N 47.7111183\tW 91.0121750\t( linksys )\tBSS\t( 0f:06:25:77:0d:1f )\r\n";

struct NamedCase {
    const char* what;
    std::string name;
};

// Longer than the 260 characters of a Windows path of old, in the scratch
// folder, as one folder of 150 characters in another.
std::string longName() { return std::string(150, 'L') + "/" + std::string(150, 'l'); }

std::vector<NamedCase> namedCases()
{
    return {{"Greek", "\xce\xa9\xce\xbc\xce\xad\xce\xb3\xce\xb1"}, // Ωμέγα
        {"Cyrillic", "\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82"}, // Привет
        {"CJK", "\xe6\x9d\xb1\xe4\xba\xac"}, // 東京
        {"emoji and space", "drive \xf0\x9f\x93\xa1"}, // drive 📡
        {"Latin letters outside ASCII",
            "Donn\xc3\xa9"
            "es \xc3\x96l\xc3\xa7\xc3\xbc"}, // Données Ölçü
        {"longer than 260 characters", longName()}};
}

void writeFile(const std::filesystem::path& path, const std::string& contents)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
}

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

// Removes what one case made, file by file and folder by folder, deepest
// first. Kept on purpose: MinGW's std::filesystem::remove_all cannot list a
// folder whose path is longer than 260 characters, so the next run's
// scratch folder could not be emptied.
void removeMade(const std::filesystem::path& scratch, const std::string& name)
{
    std::error_code error;
    const std::filesystem::path log = scratch / "in" / utf8Path(name + ".kivel");
    const std::filesystem::path out = scratch / "out" / utf8Path(name);
    for (const std::filesystem::path& file : {log, out / "map.html", out / "GoogleEarth.kml"})
        std::filesystem::remove(file, error);
    for (std::filesystem::path folder = log.parent_path(); folder != scratch / "in"; folder = folder.parent_path())
        std::filesystem::remove(folder, error);
    for (std::filesystem::path folder = out; folder != scratch / "out"; folder = folder.parent_path())
        std::filesystem::remove(folder, error);
}

TEST(FileNames, ConvertsLogsIntoFoldersNamedInAnyScript)
{
    const std::filesystem::path scratch = scratchFolder();
    for (const NamedCase& named : namedCases()) {
        const std::string log = utf8Name(scratch) + "/in/" + named.name + ".kivel";
        const std::string folder = utf8Name(scratch) + "/out/" + named.name;
        writeFile(utf8Path(log), kRecord);
        std::filesystem::create_directories(utf8Path(folder));

        const CommandRun run = convert({log, "-o", folder});
        EXPECT_EQ(run.status, 0) << named.what << ": " << run.err;
        const std::string page = utf8Name(utf8Path(folder) / "map.html");
        EXPECT_NE(run.out.find(page), std::string::npos) << named.what << ": " << run.out;
        EXPECT_NE(readFile(utf8Path(folder) / "map.html").find("alinksys1"), std::string::npos) << named.what;
        EXPECT_NE(readFile(utf8Path(folder) / "GoogleEarth.kml").find("0f:06:25:77:0d:1f"), std::string::npos)
            << named.what;
        removeMade(scratch, named.name);
    }
}

} // namespace
