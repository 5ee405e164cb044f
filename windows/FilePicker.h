#pragma once

#include "windows/ConversionRun.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tarnivo {

class FolderSource;
class KeptOutput;
class MessageBoxes;

inline constexpr const char* kPickerTitle = "OPEN FILES ENDING IN .KIVEL: EXPORT AS SUMMARY FROM NET STUMBLER";
inline constexpr const char* kPickerOpenCaption = "Open";
inline constexpr const char* kPickerCancelCaption = "Cancel";
// The names that screen readers give the controls without a caption.
inline constexpr const char* kDriveListName = "Drive";
inline constexpr const char* kFolderListName = "Folders";
inline constexpr const char* kFileListName = "Files";
inline constexpr const char* kNameBoxName = "File name";
// The file list shows the files whose names match this, in any letter case.
inline constexpr const char* kExportPattern = "*.kivel";
// Shown when Open is pressed, before the conversion starts.

// One entry of the folder list: the folders from the drive's root down to
// the current folder, each open and one level below the one before, then
// the current folder's subfolders, closed, one level below it.
struct FolderEntry {
    std::string path;
    std::string name; // what the list shows
    std::size_t level; // 0 for the drive's root
    bool open; // on the path to the current folder (drawn as an open folder)

    bool operator==(const FolderEntry& other) const
    {
        return path == other.path && name == other.name && level == other.level && open == other.open;
    }
};

// What the picker's toolkit must draw. Each call replaces what the control
// showed before; none of them calls back into the picker.
class FilePickerView : public ProgressView {
public:
    // The drive list's entries and the one shown as chosen.
    virtual void showDrives(const std::vector<std::string>& drives, std::size_t chosen) = 0;
    // The folder list's entries; the one at current is highlighted.
    virtual void showFolders(const std::vector<FolderEntry>& entries, std::size_t current) = 0;
    // The file list's names, none of them selected.
    virtual void showFiles(const std::vector<std::string>& names) = 0;
    // The name box's text.
    virtual void showName(const std::string& name) = 0;
    // Hides the picker, which keeps its controls as they are.
    virtual void hidePicker() = 0;
};

// What the picker tells the window that showed it.
class FilePickerOwner {
public:
    virtual ~FilePickerOwner() = default;
    // A conversion took a file's access points; the picker hides right after.
    virtual void conversionEnded() = 0;
    // Cancel was pressed; the picker hides right after.
    virtual void pickerCancelled() = 0;
};

// The file picker's behaviour: a drive list, a folder list and a list of the
// folder's "*.kivel" files, a box echoing the name of the file last
// selected, and the commands Open, which converts the selected file into the
// run's output, and Cancel. Its state (drive, folder, files, selection, name
// box) lives as long as the picker; hiding it keeps it.
// Kept on purpose: the picker has no default button, and Escape in it does
// nothing (Cancel is pressed, not keyed); Enter presses the focused button.
class FilePicker {
public:
    FilePicker(FilePickerView& view, FolderSource& folders, KeptOutput& output, MessageBoxes& messageBoxes,
        FilePickerOwner& owner);

    // The load steps, once the view's controls exist: the drive of the
    // working folder, and the working folder.
    void load();

    // The user picked the drive at index of the drive list.
    void driveChosen(std::size_t index);
    // The user opened (double-clicked) the folder entry at index of the
    // entries last shown. A single click changes nothing and is not told.
    void folderOpened(std::size_t index);
    // The file list's selection changed: the name at index of the names last
    // shown, or none.
    void fileSelected(std::optional<std::size_t> index);
    // Open: converts the selected file with the notice before it and the
    // conversion's messages after it. When it took access points, the owner
    // is told and the picker hides; otherwise nothing changes.
    void openPressed();
    // Cancel: the owner is told and the picker hides.
    void cancelPressed();

    // The folder whose files the file list shows.
    const std::string& folder() const { return m_folder; }
    const std::vector<FolderEntry>& folderEntries() const { return m_folderEntries; }
    const std::vector<std::string>& files() const { return m_files; }
    // The selected file's name; empty when none is selected.
    std::string selectedFile() const;

private:
    void showFolder(const std::string& folder);

    FilePickerView& m_view;
    FolderSource& m_folders;
    KeptOutput& m_output;
    MessageBoxes& m_messageBoxes;
    FilePickerOwner& m_owner;
    std::vector<std::string> m_drives;
    std::string m_drive;
    std::string m_folder;
    std::vector<FolderEntry> m_folderEntries;
    std::vector<std::string> m_files;
    std::optional<std::size_t> m_selected;
    std::string m_name;
};

} // namespace tarnivo
