/*
 * Checks SearchPathRegistry, which answers registry queries by looking up programs along a
 * colon-separated search path. The table rows place executables and plain files below the scratch
 * folder, join the given folders into a search path and expect one hit. Programs are tried in list
 * order, and for each program the folders in path order. Further tests require empty and relative
 * entries to be skipped and the path to be fetched anew at every query. Only the tool key's PATH
 * value under the local-machine root answers, and only read access is granted. Two tests check
 * StartSysInfo working on top of the registry.
 */
#include "platform/posix/SearchPathRegistry.h"
#include "platform/SystemInformationTool.h"
#include "tests/support/CaseName.h"
#include "tests/support/RecordingMessageBoxes.h"
#include "tests/support/RecordingProgramStarter.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <vector>

using namespace tarnivo;

namespace {

// Wraps a fixed string as the search-path source. The lambda holds its own copy, so the source
// outlives the argument.
SearchPathRegistry::SearchPathSource fixedSearchPath(const std::string& searchPath)
{
    return [searchPath] { return searchPath; };
}

const std::string kToolKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string kToolFolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";

enum class Entry { Executable, Plain, Folder };

struct PlacedEntry {
    std::string name; // below the scratch folder
    Entry kind;
};

struct SearchCase : NamedCase {
    std::vector<PlacedEntry> entries;
    std::vector<std::string> searchFolders; // "/..." below the scratch folder, others as they stand
    std::vector<std::string> programs;
    std::string expected; // below the scratch folder; empty: nothing found
};

// EarlierProgramOfListWins shows that list order outranks folder order: lxtask sits in the earlier
// folder '/a', yet hardinfo, first in the list, is found in '/b'. In SkipsFolderNamedLikeProgram,
// 'a/hardinfo' exists only as a folder holding a file, so nothing is found.
const SearchCase kCases[] = {
    {"FindsProgramInLaterFolder", {{"b/hardinfo", Entry::Executable}}, {"/a", "/b"}, {"hardinfo"}, "/b/hardinfo"},
    {"EarlierFolderWins", {{"a/hardinfo", Entry::Executable}, {"b/hardinfo", Entry::Executable}}, {"/a", "/b"},
        {"hardinfo"}, "/a/hardinfo"},
    {"EarlierProgramOfListWins", {{"a/lxtask", Entry::Executable}, {"b/hardinfo", Entry::Executable}}, {"/a", "/b"},
        {"hardinfo", "lxtask"}, "/b/hardinfo"},
    {"FolderWithTrailingSlash", {{"a/kinfocenter", Entry::Executable}}, {"/a/"}, {"kinfocenter"}, "/a/kinfocenter"},
    {"SkipsFileThatIsNotExecutable", {{"a/hardinfo", Entry::Plain}, {"b/hardinfo", Entry::Executable}}, {"/a", "/b"},
        {"hardinfo"}, "/b/hardinfo"},
    {"SkipsFolderNamedLikeProgram", {{"a/hardinfo/inside", Entry::Plain}}, {"/a"}, {"hardinfo"}, ""},
    {"NothingInstalled", {{"a/other", Entry::Executable}}, {"/a"}, {"hardinfo", "lxtask"}, ""},
    {"EmptySearchPath", {}, {}, {"hardinfo"}, ""},
};

class SearchPathRegistryTable : public testing::TestWithParam<SearchCase> { };

TEST_P(SearchPathRegistryTable, FindsProgram)
{
    const SearchCase& row = GetParam();
    const std::string scratch = scratchFolder().string();
    for (const PlacedEntry& entry : row.entries) {
        // Plain entries are created without the execute flag, so the search has to check execute
        // permission, not mere existence.
        if (entry.kind == Entry::Folder)
            createFolder(scratch, entry.name);
        else
            createFile(scratch, entry.name, entry.kind == Entry::Executable);
    }
    std::string searchPath;
    // Every folder is appended to the scratch path and joined with ':'. For example, {'/a', '/b'}
    // gives '<scratch>/a:<scratch>/b', and no folders give an empty path.
    for (const std::string& folder : row.searchFolders)
        searchPath += (searchPath.empty() ? "" : ":") + scratch + folder;

    const SearchPathRegistry registry(fixedSearchPath(searchPath), row.programs);
    EXPECT_EQ(registry.findProgram(), row.expected.empty() ? "" : scratch + row.expected);
}

INSTANTIATE_TEST_SUITE_P(SearchPathRegistry, SearchPathRegistryTable, testing::ValuesIn(kCases), CaseName());

// Empty and relative entries of the search path name the current folder,
// which is no place to start a system tool from.
TEST(SearchPathRegistry, SkipsEmptyAndRelativeFolders)
{
    const std::string scratch = scratchFolder().string();
    createFile(scratch, "hardinfo", true);
    createFile(scratch, "relative/hardinfo", true);
    const std::filesystem::path previousFolder = std::filesystem::current_path();
    // With the scratch folder as current folder, the entries '', '.' and 'relative' would all
    // reach a placed hardinfo if they were searched. The old folder is restored right after the
    // lookup, before any expectation.
    std::filesystem::current_path(scratch);

    // '::.:relative' holds two empty entries, then '.', then a relative folder.
    const std::string found = SearchPathRegistry(fixedSearchPath("::.:relative"), {"hardinfo"}).findProgram();
    std::filesystem::current_path(previousFolder);
    EXPECT_EQ(found, "");
}

TEST(SearchPathRegistry, AsksForTheSearchPathAtEveryQuery)
{
    const std::string scratch = scratchFolder().string();
    const std::string tool = createFile(scratch, "bin/hardinfo", true);
    std::string searchPath = scratch;
    // The source captures searchPath by reference, so changing the variable changes what the next
    // findProgram sees.
    const SearchPathRegistry registry([&searchPath] { return searchPath; }, {"hardinfo"});

    EXPECT_EQ(registry.findProgram(), "");
    searchPath = scratch + "/bin";
    EXPECT_EQ(registry.findProgram(), tool);
}

TEST(SearchPathRegistry, AnswersToolPathAsRegistryText)
{
    const std::string scratch = scratchFolder().string();
    const std::string tool = createFile(scratch, "bin/hardinfo", true);
    SearchPathRegistry registry(fixedSearchPath(scratch + "/bin"), {"hardinfo"});

    std::string KeyVal;
    // GetKeyValue yields the found tool only for the tool key's PATH value under
    // kLocalMachineRoot. The folder key, another value name and another root all answer false.
    EXPECT_TRUE(GetKeyValue(registry, kLocalMachineRoot, kToolKey, "PATH", KeyVal));
    EXPECT_EQ(KeyVal, tool);
    EXPECT_FALSE(GetKeyValue(registry, kLocalMachineRoot, kToolFolderKey, "MSINFO", KeyVal));
    EXPECT_FALSE(GetKeyValue(registry, kLocalMachineRoot, kToolKey, "MSINFO", KeyVal));
    EXPECT_FALSE(GetKeyValue(registry, kLocalMachineRoot + 1, kToolKey, "PATH", KeyVal));
}

TEST(SearchPathRegistry, GrantsReadAccessOnly)
{
    SearchPathRegistry registry(fixedSearchPath(""), {});
    RegistryKey key {};
    // An access mask other than kKeyReadAccess is refused with AccessDenied. Read access opens the
    // key, and it can be closed again.
    EXPECT_EQ(registry.openKey(kLocalMachineRoot, kToolKey, 0x2003F, key), RegistryStatus::AccessDenied);
    EXPECT_EQ(registry.openKey(kLocalMachineRoot, kToolKey, kKeyReadAccess, key), RegistryStatus::Ok);
    EXPECT_EQ(registry.closeKey(key), RegistryStatus::Ok);
}

TEST(SearchPathRegistry, StartSysInfoStartsToolFound)
{
    const std::string scratch = scratchFolder().string();
    const std::string tool = createFile(scratch, "bin/kinfocenter", true);
    // Only the second program of the list is present, so the started path is the one found for it.
    SearchPathRegistry registry(fixedSearchPath(scratch + "/bin"), {"hardinfo", "kinfocenter"});
    RecordingProgramStarter starter;
    RecordingMessageBoxes messages;

    StartSysInfo(registry, starter, messages);
    EXPECT_EQ(starter.started, std::vector<std::string> {tool});
    EXPECT_TRUE(messages.shown.empty());
}

TEST(SearchPathRegistry, StartSysInfoWithoutToolTellsItIsUnavailable)
{
    const std::string scratch = scratchFolder().string();
    // Nothing is placed in the scratch folder, so no tool is found and only the message appears.
    SearchPathRegistry registry(fixedSearchPath(scratch), {"hardinfo"});
    RecordingProgramStarter starter;
    RecordingMessageBoxes messages;

    StartSysInfo(registry, starter, messages);
    EXPECT_TRUE(starter.started.empty());
    EXPECT_EQ(messages.shown, std::vector<std::string> {"System Information Is Unavailable At This Time"});
}

} // namespace
