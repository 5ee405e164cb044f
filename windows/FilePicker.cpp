/*
 * Keeps the picker's lists in step with a FolderSource and sends each change to the view. load
 * picks the drive from the working folder, and every later drive choice or folder opening goes
 * through showFolder. showFolder rebuilds the folder entries and file names and drops the
 * selection. Indexes coming from the view are checked against the lists last shown, so one out of
 * range is ignored or counts as no selection. Open hands the folder and the selected name to
 * convertAndTell and tells the owner only when that succeeds; Cancel always tells the owner, and
 * both then hide the view.
 */
#include "windows/FilePicker.h"

#include "platform/MessageBoxes.h"
#include "windows/FolderSource.h"
#include "windows/KeptOutput.h"

#include <algorithm>

namespace tarnivo {

namespace {

// Gives the list's size when item is missing, e.g. 3 for a three-drive list without it.
std::size_t indexOf(const std::vector<std::string>& list, const std::string& item)
{
    return static_cast<std::size_t>(std::find(list.begin(), list.end(), item) - list.begin());
}

} // namespace

FilePicker::FilePicker(
    FilePickerView& view, FolderSource& folders, KeptOutput& output, MessageBoxes& messageBoxes, FilePickerOwner& owner)
    : m_view(view)
    , m_folders(folders)
    , m_output(output)
    , m_messageBoxes(messageBoxes)
    , m_owner(owner)
{
}

void FilePicker::load()
{
    const std::string workingFolder = m_folders.workingFolder();
    m_drives = m_folders.drives();
    m_drive = m_folders.driveOf(workingFolder);
    m_view.showDrives(m_drives, indexOf(m_drives, m_drive));
    m_view.showName(m_name);
    showFolder(workingFolder);
}

void FilePicker::driveChosen(std::size_t index)
{
    // An out-of-range index keeps the previous drive, but its current folder is still shown again,
    // which refills the lists and clears the selection.
    if (index < m_drives.size())
        m_drive = m_drives[index];
    showFolder(m_folders.currentFolder(m_drive));
}

void FilePicker::folderOpened(std::size_t index)
{
    if (index < m_folderEntries.size())
        showFolder(m_folderEntries[index].path);
}

void FilePicker::fileSelected(std::optional<std::size_t> index)
{
    // An index past the files last shown counts as no selection.
    if (index && *index >= m_files.size())
        index.reset();
    m_selected = index;
    // The name box echoes the file last selected; a selection taken away
    // leaves it as it was.
    if (m_selected) {
        // showFolder clears the selection but not m_name, so the name box can still show a file
        // from a folder left behind.
        m_name = m_files[*m_selected];
        m_view.showName(m_name);
    }
}

void FilePicker::openPressed()
{
    // A file given up, unread or without an access point leaves the run,
    // the commands and the picker as they were.
    if (!convertAndTell(m_output, m_folder, selectedFile(), m_view, m_messageBoxes))
        return;
    m_owner.conversionEnded();
    m_view.hidePicker();
}

void FilePicker::cancelPressed()
{
    m_owner.pickerCancelled();
    m_view.hidePicker();
}

std::string FilePicker::selectedFile() const { return m_selected ? m_files[*m_selected] : std::string(); }

void FilePicker::showFolder(const std::string& folder)
{
    // Setting and then reading back makes m_folder the source's clean form of folder, so the
    // entries and files use that path.
    m_folders.setCurrentFolder(m_drive, folder);
    m_folder = m_folders.currentFolder(m_drive);

    m_folderEntries.clear();
    std::size_t level = 0;
    for (const std::string& path : m_folders.foldersFromRoot(m_drive, m_folder))
        m_folderEntries.push_back({path, m_folders.folderName(path), level++, true});
    // For the path C:/, C:/a, C:/a/b this is 2, the current folder's entry, and its subfolders
    // follow at level 3.
    const std::size_t current = m_folderEntries.size() - 1;
    for (const std::string& path : m_folders.subfolders(m_folder))
        m_folderEntries.push_back({path, m_folders.folderName(path), level, false});
    m_view.showFolders(m_folderEntries, current);

    m_files = m_folders.matchingFileNames(m_folder, kExportPattern);
    // The new names make old indexes meaningless, so the selection is cleared to match the view's
    // unselected list.
    m_selected.reset();
    m_view.showFiles(m_files);
}

} // namespace tarnivo
