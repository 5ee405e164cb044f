#pragma once

#include "windows/AboutBox.h"
#include "windows/FilePicker.h"
#include "windows/FolderSource.h"
#include "windows/MainWindow.h"

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace tarnivo {

// A file system as the test lays it out: drives, and the subfolders and
// files each folder lists. Paths use "/". The folders may be real, so that
// the conversion reads their files; nothing here looks at the disk.
class FakeFolderSource : public FolderSource {
public:
    std::vector<std::string> driveRoots;
    std::string working;
    std::map<std::string, std::vector<std::string>> subfolderNames; // folder -> names
    std::map<std::string, std::vector<std::string>> fileNames; // folder -> names of matching files
    mutable std::vector<std::string> patternsAsked;

    std::vector<std::string> drives() const override { return driveRoots; }
    std::string workingFolder() const override { return working; }

    std::string driveOf(const std::string& folder) const override
    {
        std::string found = driveRoots.front();
        for (const std::string& drive : driveRoots) {
            if (holds(drive, folder) && drive.size() > found.size())
                found = drive;
        }
        return found;
    }

    std::string currentFolder(const std::string& drive) const override
    {
        const auto found = m_currentFolders.find(drive);
        return found == m_currentFolders.end() ? drive : found->second;
    }

    void setCurrentFolder(const std::string& drive, const std::string& folder) override
    {
        m_currentFolders[drive] = folder;
    }

    std::vector<std::string> foldersFromRoot(const std::string& drive, const std::string& folder) const override
    {
        std::vector<std::string> folders {drive};
        if (!holds(drive, folder))
            return folders;
        std::size_t end = drive.size();
        while (end < folder.size()) {
            end = folder.find('/', end + 1);
            if (end == std::string::npos)
                end = folder.size();
            folders.push_back(folder.substr(0, end));
        }
        return folders;
    }

    std::string folderName(const std::string& path) const override
    {
        const std::size_t slash = path.rfind('/');
        return slash == std::string::npos || slash + 1 == path.size() ? path : path.substr(slash + 1);
    }

    std::vector<std::string> subfolders(const std::string& folder) const override
    {
        std::vector<std::string> paths;
        const auto found = subfolderNames.find(folder);
        if (found != subfolderNames.end()) {
            for (const std::string& name : found->second)
                paths.push_back(folder + "/" + name);
        }
        return paths;
    }

    std::vector<std::string> matchingFileNames(const std::string& folder, const std::string& pattern) const override
    {
        patternsAsked.push_back(pattern);
        const auto found = fileNames.find(folder);
        return found == fileNames.end() ? std::vector<std::string>() : found->second;
    }

private:
    static bool holds(const std::string& drive, const std::string& folder)
    {
        return folder.compare(0, drive.size(), drive) == 0 &&
            (folder.size() == drive.size() || drive.back() == '/' || folder[drive.size()] == '/');
    }

    std::map<std::string, std::string> m_currentFolders;
};

// A progress dialog that waits for the conversion like a real one, and
// presses Cancel at once when the test asks it to.
struct FakeProgress {
    std::vector<std::string> progressLabels;
    bool pressCancel = false;

    void show(const std::string& label, ConversionTask& task)
    {
        progressLabels.push_back(label);
        if (pressCancel)
            task.cancel();
        while (!task.finished())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
};

// A picker as a toolkit draws it: what each list shows now, and its
// progress dialog.
class FakePickerView : public FilePickerView, public FakeProgress {
public:
    std::vector<std::string> drives;
    std::size_t chosenDrive = 0;
    std::vector<FolderEntry> folders;
    std::size_t currentFolder = 0;
    std::vector<std::string> files;
    std::string name;
    bool hidden = false;

    void showDrives(const std::vector<std::string>& shown, std::size_t chosen) override
    {
        drives = shown;
        chosenDrive = chosen;
    }
    void showFolders(const std::vector<FolderEntry>& entries, std::size_t current) override
    {
        folders = entries;
        currentFolder = current;
    }
    void showFiles(const std::vector<std::string>& names) override { files = names; }
    void showName(const std::string& text) override { name = text; }
    void hidePicker() override { hidden = true; }

    void showProgress(const std::string& label, ConversionTask& task) override { show(label, task); }
};

// An About box as a toolkit draws it.
class FakeAboutBoxView : public AboutBoxView {
public:
    AboutTexts texts;
    bool unloaded = false;

    void showTexts(const AboutTexts& shown) override { texts = shown; }
    void unload() override { unloaded = true; }
};

// A picker window: its view and its behaviour.
struct FakePicker {
    FakePicker(FolderSource& folders, KeptOutput& output, MessageBoxes& messageBoxes, FilePickerOwner& owner)
        : behaviour(view, folders, output, messageBoxes, owner)
    {
        behaviour.load();
    }

    FakePickerView view;
    FilePicker behaviour;
};

// An About box window: its view and its behaviour.
struct FakeAboutBox {
    FakeAboutBox(const std::string& siteBase, Opener& opener, MessageBoxes& messageBoxes, Registry& registry,
        ProgramStarter& programStarter)
        : behaviour(view, siteBase, opener, messageBoxes, registry, programStarter)
    {
        behaviour.load();
    }

    FakeAboutBoxView view;
    AboutBox behaviour;
};

// The main window as a toolkit draws it: it records each call in order
// ("minimise", "map on", "showPicker", ...), and makes the picker and the
// About box when it is asked to show them, as a toolkit does; its progress
// dialog is for a log given to it.
class FakeMainWindowView : public MainWindowView, public FakeProgress {
public:
    struct Services {
        FolderSource& folders;
        std::string siteBase;
        Opener& opener;
        MessageBoxes& messageBoxes;
        Registry& registry;
        ProgramStarter& programStarter;
    };

    explicit FakeMainWindowView(Services services)
        : m_services(std::move(services))
    {
    }

    // The behaviour the pickers this view makes report to.
    void setBehaviour(MainWindow& behaviour) { m_behaviour = &behaviour; }

    std::vector<std::string> calls;
    bool mapEnabled = true; // until the behaviour says otherwise
    bool earthEnabled = true;
    bool minimised = false;
    bool ended = false;
    std::unique_ptr<FakePicker> picker;
    std::unique_ptr<FakeAboutBox> aboutBox;
    int pickersMade = 0;
    int aboutBoxesMade = 0;

    void showProgress(const std::string& label, ConversionTask& task) override { show(label, task); }
    void runBusy(const std::function<void()>& work) override
    {
        calls.push_back("busy");
        work();
    }
    void setMapCommandEnabled(bool enabled) override
    {
        mapEnabled = enabled;
        calls.push_back(enabled ? "map on" : "map off");
    }
    void setEarthCommandEnabled(bool enabled) override
    {
        earthEnabled = enabled;
        calls.push_back(enabled ? "earth on" : "earth off");
    }
    void minimise() override
    {
        minimised = true;
        calls.push_back("minimise");
    }
    void restore() override
    {
        minimised = false;
        calls.push_back("restore");
    }
    void showPicker() override
    {
        calls.push_back("showPicker");
        if (!picker) {
            picker = std::make_unique<FakePicker>(
                m_services.folders, m_behaviour->output(), m_behaviour->messageBoxes(), *m_behaviour);
            ++pickersMade;
        }
        picker->view.hidden = false;
    }
    void showAboutBox() override
    {
        calls.push_back("showAboutBox");
        if (!aboutBox) {
            aboutBox = std::make_unique<FakeAboutBox>(m_services.siteBase, m_services.opener, m_services.messageBoxes,
                m_services.registry, m_services.programStarter);
            ++aboutBoxesMade;
        }
    }
    void unloadPicker() override
    {
        calls.push_back("unloadPicker");
        picker.reset();
    }
    void unloadAboutBox() override
    {
        calls.push_back("unloadAboutBox");
        aboutBox.reset();
    }
    void endProgram() override
    {
        ended = true;
        calls.push_back("endProgram");
    }

private:
    Services m_services;
    MainWindow* m_behaviour = nullptr;
};

} // namespace tarnivo
