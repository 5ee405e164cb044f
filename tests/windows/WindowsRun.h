#pragma once

#include "platform/Utf8Path.h"
#include "tests/support/FixedUserFolders.h"
#include "tests/support/InMemoryRegistry.h"
#include "tests/support/RecordingMessageBoxes.h"
#include "tests/support/RecordingOpener.h"
#include "tests/support/RecordingProgramStarter.h"
#include "tests/support/ScratchFolder.h"
#include "tests/windows/FakeViews.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace tarnivo {

inline constexpr const char* kTestSiteBase = "https://maps.example.net";

// A summary export with one access point, whose network name is ssid.
inline std::string exportWithAccessPoint(const std::string& ssid)
{
    return "# $Creator: Network Stumbler Version 0.4.0\r\n"
           "# $Format: wi-scan summary with extensions\r\n"
           "# Latitude\tLongitude\t( SSID )\tType\t( BSSID )\tTime (GMT)\t[ SNR Sig Noise ]\r\n"
           "N 38.9594100\tW 98.2617200\t( " +
        ssid + " )\tBSS\t( 00:11:22:33:44:55 )\t02:14:12 (GMT)\t[ 10 59 49 ]\r\n";
}

inline const std::string kRecord = "N 38.9594100\tW 98.2617200\t( net )\tBSS\t( 00:11:22:33:44:55 )\r\n";

// The program's windows as a user starts them, over fake views and fakes of
// the desktop, in a scratch folder of the test's own:
//
//   <root>/              the first drive, with the folders home, usb and work
//   <root>/home/Desktop  where the commands save
//   <root>/usb           the second drive, with the folder trips
//   <root>/work          the working folder: DRIVE.KIVEL (network "harbour"),
//                        empty.kivel (no access point), skipped.kivel (two
//                        lines skipped, one access point), walk.kivel
//                        (network "homenet"), and the folder walks with
//                        park.kivel (network "parkwifi")
//
// The main window is loaded; nothing else is shown yet.
class WindowsRun {
public:
    WindowsRun()
        : root(scratchFolder().generic_string())
        , desktop(root + "/home/Desktop")
        , work(root + "/work")
        , m_userFolders(root + "/home", desktop, root + "/home/Documents")
        , view({folders, kTestSiteBase, opener, messageBoxes, registry, programStarter})
        , mainWindow(view, kTestSiteBase, m_userFolders, opener, messageBoxes)
    {
        view.setBehaviour(mainWindow);
        createFolder(root, "home/Desktop");
        createFolder(root, "usb/trips");
        writeFile("work/walk.kivel", exportWithAccessPoint("homenet"));
        writeFile("work/DRIVE.KIVEL", exportWithAccessPoint("harbour"));
        writeFile("work/empty.kivel", "# only a comment\r\n");
        writeFile("work/skipped.kivel", "Exported by hand\r\n" + kRecord + "N 99\tW 1\r\n" + kRecord);
        writeFile("work/walks/park.kivel", exportWithAccessPoint("parkwifi"));

        folders.driveRoots = {root, root + "/usb"};
        folders.working = work;
        folders.subfolderNames = {{root, {"home", "usb", "work"}}, {work, {"walks"}}, {root + "/usb", {"trips"}}};
        folders.fileNames = {
            {work, {"DRIVE.KIVEL", "empty.kivel", "skipped.kivel", "walk.kivel"}}, {work + "/walks", {"park.kivel"}}};
        mainWindow.load();
    }

    void writeFile(const std::string& name, const std::string& contents) const
    {
        const std::filesystem::path path = utf8Path(root) / utf8Path(name);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << contents;
    }

    // The file the commands saved as name, or empty text.
    std::string desktopFile(const std::string& name) const
    {
        std::ifstream file(std::filesystem::path(desktop) / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    // The picker the view made; fails the test when there is none.
    FakePicker& picker()
    {
        if (!view.picker)
            throw std::logic_error("no picker shown");
        return *view.picker;
    }

    // The picker's entry for a folder or a file by its name, as the user
    // finds it in a list.
    std::size_t folderEntry(const std::string& name)
    {
        const std::vector<FolderEntry>& entries = picker().view.folders;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].name == name)
                return i;
        }
        throw std::logic_error("no folder entry " + name);
    }
    std::size_t fileEntry(const std::string& name)
    {
        const std::vector<std::string>& files = picker().view.files;
        for (std::size_t i = 0; i < files.size(); ++i) {
            if (files[i] == name)
                return i;
        }
        throw std::logic_error("no file entry " + name);
    }

    // Chooses Open, selects name in the working folder and presses Open.
    void convert(const std::string& name)
    {
        mainWindow.openChosen();
        picker().behaviour.fileSelected(fileEntry(name));
        picker().behaviour.openPressed();
    }

    const std::string root;
    const std::string desktop;
    const std::string work;
    FakeFolderSource folders;
    RecordingOpener opener;
    RecordingMessageBoxes messageBoxes;
    InMemoryRegistry registry;
    RecordingProgramStarter programStarter;

private:
    FixedUserFolders m_userFolders;

public:
    FakeMainWindowView view;
    MainWindow mainWindow;
};

} // namespace tarnivo
