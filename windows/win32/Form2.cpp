/*
 * Builds the picker window from Win32 controls and passes its events to m_behaviour as row
 * indices. The behaviour in turn calls the show methods to fill the drive, folder and file lists
 * and the name box. The window's close button runs the closedByUser function the owner passes, not
 * the behaviour. Conversions started here show their progress in a dialog over this window.
 */
#include "windows/win32/Form2.h"

#include "platform/windows/WideText.h"
#include "windows/win32/ProgressDialog.h"

namespace tarnivo {

namespace {

TopWindow::CreateArgs pickerWindow()
{
    TopWindow::CreateArgs args;
    args.caption = toWide(kPickerTitle);
    args.style = WS_OVERLAPPEDWINDOW;
    args.clientWidth = 489;
    args.clientHeight = 320;
    return args;
}

} // namespace

// The controls are made in their tab order: Open, Cancel, the drive list,
// the folder list, the file list and the name box, each of the last four
// after its name.
Form2::Form2(const Scaling& scaling, FolderSource& folders, KeptOutput& output, MessageBoxes& messageBoxes,
    FilePickerOwner& owner, std::function<void()> closedByUser)
    : m_window(pickerWindow(), scaling)
    , m_Command1({&m_window, {312, 288, 81, 25}, toWide(kPickerOpenCaption)})
    , m_Command2({&m_window, {400, 288, 81, 25}, toWide(kPickerCancelCaption)})
    , m_Drive1Name({&m_window, {8, 8, 0, 0}, toWide(kDriveListName)})
    , m_Drive1({&m_window, {8, 8, 217, 21}})
    , m_Dir1Name({&m_window, {8, 32, 0, 0}, toWide(kFolderListName)})
    , m_Dir1({&m_window, {8, 32, 217, 276}, true})
    , m_File1Name({&m_window, {232, 32, 0, 0}, toWide(kFileListName)})
    , m_File1({&m_window, {232, 32, 249, 249}})
    , m_Text1Name({&m_window, {232, 8, 0, 0}, toWide(kNameBoxName)})
    , m_Text1({&m_window, {232, 8, 249, 19}, L"", false, true, true})
    , m_behaviour(*this, folders, output, messageBoxes, owner)
{
    m_Command1.onClick = [this] { m_behaviour.openPressed(); };
    m_Command2.onClick = [this] { m_behaviour.cancelPressed(); };
    m_Drive1.onSelectionChanged = [this](std::size_t row) { m_behaviour.driveChosen(row); };
    m_Dir1.onDoubleClick = [this](std::size_t row) { m_behaviour.folderOpened(row); };
    m_File1.onSelectionChanged = [this](std::optional<std::size_t> row) { m_behaviour.fileSelected(row); };
    // Closing is handed to the owner's function rather than to the behaviour.
    m_window.onClose = std::move(closedByUser);
    m_window.setFocusControl(m_Command1);
}

void Form2::showDrives(const std::vector<std::string>& drives, std::size_t chosen)
{
    ListRows rows;
    for (const std::string& drive : drives)
        rows.rows.push_back({toWide(drive)});
    m_Drive1.fill(rows);
    // An out-of-range index, such as 3 with three drives, clears the selection rather than
    // selecting past the end.
    m_Drive1.select(chosen < drives.size() ? std::optional<std::size_t>(chosen) : std::nullopt);
}

void Form2::showFolders(const std::vector<FolderEntry>& entries, std::size_t current)
{
    ListRows rows;
    // Each row keeps the entry's level next to its name, narrowed to int.
    for (const FolderEntry& entry : entries)
        rows.rows.push_back({toWide(entry.name), static_cast<int>(entry.level)});
    m_Dir1.fill(rows);
    // As with the drives, a current index past the end leaves no folder selected.
    m_Dir1.select(current < entries.size() ? std::optional<std::size_t>(current) : std::nullopt);
}

void Form2::showFiles(const std::vector<std::string>& names)
{
    ListRows rows;
    for (const std::string& name : names)
        rows.rows.push_back({toWide(name)});
    // The file list gets no selection here.
    m_File1.fill(rows);
}

void Form2::showName(const std::string& name) { m_Text1.setText(toWide(name)); }

// Hides the window only; the object and its lists stay alive.
void Form2::hidePicker() { m_window.hide(); }

void Form2::showProgress(const std::string& label, ConversionTask& task)
{
    ProgressDialog::run(m_window.handle(), m_window.scaling(), label, task);
}

} // namespace tarnivo
