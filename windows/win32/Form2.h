#pragma once

#include "windows/FilePicker.h"
#include "windows/win32/Button.h"
#include "windows/win32/DropDownList.h"
#include "windows/win32/EditBox.h"
#include "windows/win32/Label.h"
#include "windows/win32/ListBox.h"
#include "windows/win32/TopWindow.h"

#include <functional>

namespace tarnivo {

// The file picker drawn with Win32: a thin view of FilePicker, which it
// holds. An independent, sizable top-level window; resizing it moves no
// control. Its close button asks the window that showed it to unload it.
class Form2 : public FilePickerView {
public:
    Form2(const Scaling& scaling, FolderSource& folders, KeptOutput& output, MessageBoxes& messageBoxes,
        FilePickerOwner& owner, std::function<void()> closedByUser);

    FilePicker& behaviour() { return m_behaviour; }
    TopWindow& window() { return m_window; }
    Button& Command1() { return m_Command1; }
    Button& Command2() { return m_Command2; }
    DropDownList& Drive1() { return m_Drive1; }
    ListBox& Dir1() { return m_Dir1; }
    ListBox& File1() { return m_File1; }
    EditBox& Text1() { return m_Text1; }

    void showDrives(const std::vector<std::string>& drives, std::size_t chosen) override;
    void showFolders(const std::vector<FolderEntry>& entries, std::size_t current) override;
    void showFiles(const std::vector<std::string>& names) override;
    void showName(const std::string& name) override;
    void hidePicker() override;
    void showProgress(const std::string& label, ConversionTask& task) override;

private:
    // Declared first, so that the controls go before their window.
    TopWindow m_window;
    Button m_Command1;
    Button m_Command2;
    // Screen readers name a control without a caption after the text just
    // before it in the window's order: a label of no size there names it
    // without changing the window's look.
    Label m_Drive1Name;
    DropDownList m_Drive1;
    Label m_Dir1Name;
    ListBox m_Dir1;
    Label m_File1Name;
    ListBox m_File1;
    Label m_Text1Name;
    EditBox m_Text1;
    FilePicker m_behaviour;
};

} // namespace tarnivo
