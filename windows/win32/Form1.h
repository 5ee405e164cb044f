#pragma once

#include "windows/MainWindow.h"
#include "windows/win32/Button.h"
#include "windows/win32/EditBox.h"
#include "windows/win32/Form2.h"
#include "windows/win32/Label.h"
#include "windows/win32/TopWindow.h"
#include "windows/win32/form3.h"

#include <functional>
#include <memory>

namespace tarnivo {

class FolderSource;
class ProgramStarter;
class Registry;

// The main window drawn with Win32: a thin view of MainWindow, which it
// holds, and the owner of the picker and the About box while they exist.
// A fixed window with a minimise button; closing it ends the program.
class Form1 : public MainWindowView {
public:
    // The menu items' ids, as a choice of them reaches the window.
    static constexpr int kOpenItem = 100;
    static constexpr int kAboutItem = 101;

    struct Services {
        std::string siteBase;
        const UserFolders& userFolders;
        Opener& opener;
        MessageBoxes& messageBoxes;
        Registry& registry;
        ProgramStarter& programStarter;
        FolderSource& folders;
    };

    Form1(const Scaling& scaling, const Services& services);

    MainWindow& behaviour() { return m_behaviour; }
    TopWindow& window() { return m_window; }
    EditBox& Text3() { return m_Text3; }
    Button& Command1() { return m_Command1; }
    Button& Command2() { return m_Command2; }
    // The picker and the About box, while they exist.
    Form2* picker() { return m_picker.get(); }
    form3* aboutBox() { return m_aboutBox.get(); }

    void setMapCommandEnabled(bool enabled) override;
    void setEarthCommandEnabled(bool enabled) override;
    void minimise() override;
    void restore() override;
    void showPicker() override;
    void showAboutBox() override;
    void unloadPicker() override;
    void unloadAboutBox() override;
    void endProgram() override;
    void showProgress(const std::string& label, ConversionTask& task) override;
    void runBusy(const std::function<void()>& work) override;

private:
    void fitFontToControls();
    bool controlsShowAllText() const;

    // Declared first, so that the controls go before their window, and the
    // picker and the box before the behaviour they report to.
    TopWindow m_window;
    // The instructions' name for screen readers, which take it from the text
    // just before them in the window's order: a label of no size.
    Label m_Text3Name;
    EditBox m_Text3;
    Button m_Command1;
    Button m_Command2;
    Services m_services;
    MainWindow m_behaviour;
    std::unique_ptr<Form2> m_picker;
    std::unique_ptr<form3> m_aboutBox;
};

} // namespace tarnivo
