#pragma once

#include "windows/MainWindow.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <string>

class QPlainTextEdit;
class QPushButton;

namespace tarnivo {

class Form2;
class MessageBoxes;
class Opener;
class ProgramStarter;
class Registry;
class UserFolders;

// The main window drawn by Qt Widgets (its behaviour is MainWindow's): the
// instructions, the menu items Open and About, and the two commands. It
// shows the file picker and the About box and ends the program when closed.
class Form1 : public QMainWindow, private MainWindowView {
    Q_OBJECT

public:
    Form1(const std::string& siteBase, const UserFolders& userFolders, Opener& opener, MessageBoxes& messageBoxes,
        Registry& registry, ProgramStarter& programStarter, QWidget* parent = nullptr);
    ~Form1() override;

    // The file picker, while it exists.
    Form2* picker() const;

    // A log given when the program starts: see MainWindow::openFile.
    void openFile(const std::string& path) { m_behaviour.openFile(path); }

    // Work that takes seconds (the commands' saves): see
    // MainWindowView::runBusy.
    void runBusy(const std::function<void()>& work) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    // A log file dropped on the window is opened as one given at start.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Tab and Shift+Tab in the instructions move the focus, or, while both
    // commands are disabled and nothing else takes it, do nothing: they
    // never type a tab into the text.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createMenu();
    void createControls();
    void fitFontToControls();
    bool controlsShowAllText() const;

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

    std::string m_siteBase;
    Opener& m_opener;
    MessageBoxes& m_messageBoxes;
    Registry& m_registry;
    ProgramStarter& m_programStarter;
    MainWindow m_behaviour;
    QWidget* m_client = nullptr;
    QPlainTextEdit* m_instructions = nullptr;
    QPushButton* m_mapCommand = nullptr;
    QPushButton* m_earthCommand = nullptr;
    QPointer<Form2> m_picker;
    // The About box, while it exists; it ends with the main window.
    QPointer<QWidget> m_aboutBox;
};

} // namespace tarnivo
