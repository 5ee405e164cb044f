#pragma once

#include "windows/KeptOutput.h"

#include <QMainWindow>
#include <QPointer>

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

// How to prepare an export, shown in the main window: 14 lines, each ended
// by CR LF.
inline constexpr const char* kInstructions =
    "Open Netstumbler (MUST HAVE GPS DATA in d.ddddd \r\n"
    "format) and log some AP's. Export the data as SUMMARY \r\n"
    "with the file extension kivel.\r\n"
    "\r\n"
    "DO NOT USE TEXT OR WISCAN!\r\n"
    "\r\n"
    "For example, \"MyFInds.kivel\". Click OPEN from this \r\n"
    "program and navigate to the file. It will then parse the data \r\n"
    "and create a google map html file for you to view or upload \r\n"
    "to the internet. You must have internet access to view the \r\n"
    "map.\r\n"
    "\r\n"
    "Click SAVE and it will put the file on your desktop and \r\n"
    "launch your default browser.\r\n";

// The main window: the instructions, the menu items Open and About, and the
// two commands that save what the run's conversions produced. It owns the
// run's converter, shows the file picker and ends the program when closed.
// The pages it makes load their site from siteBase; the commands save in
// the desktop (or home) folder that userFolders names.
class Form1 : public QMainWindow {
    Q_OBJECT

public:
    Form1(const std::string& siteBase, const UserFolders& userFolders, Opener& opener, MessageBoxes& messageBoxes,
        Registry& registry, ProgramStarter& programStarter, QWidget* parent = nullptr);
    ~Form1() override;

    // The file picker, while it exists.
    Form2* picker() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createMenu();
    void createControls();
    void fitFontToControls();
    bool controlsShowAllText() const;
    void showPicker();
    void showAbout();
    void conversionEnded();
    void restore();
    void saveMap();
    void saveEarthDocument();

    std::string m_siteBase;
    const UserFolders& m_userFolders;
    Opener& m_opener;
    MessageBoxes& m_messageBoxes;
    Registry& m_registry;
    ProgramStarter& m_programStarter;
    KeptOutput m_output;
    QWidget* m_client = nullptr;
    QPlainTextEdit* m_instructions = nullptr;
    QPushButton* m_mapCommand = nullptr;
    QPushButton* m_earthCommand = nullptr;
    QPointer<Form2> m_picker;
    // The About box, while it exists; it ends with the main window.
    QPointer<QWidget> m_aboutBox;
};

} // namespace tarnivo
