#pragma once

#include "tests/support/FixedUserFolders.h"
#include "tests/support/InMemoryRegistry.h"
#include "tests/support/RecordingMessageBoxes.h"
#include "tests/support/RecordingOpener.h"
#include "tests/support/RecordingProgramStarter.h"
#include "tests/windows/qt/WindowControl.h"
#include "windows/qt/Form1.h"
#include "windows/qt/Form2.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

namespace tarnivo {

// The site that the main window's pages load from.
inline constexpr const char* kTestSiteBase = "https://maps.example.net";

// A summary export with one access point, whose network name is ssid.
QByteArray exportWithAccessPoint(const QByteArray& ssid);

// The program as a user starts it, with nothing that can block: the user's
// home folder, with the desktop in it, is a temporary folder, the working
// folder is another one holding a few exports, message boxes and opener
// record what they are asked. The main window is shown.
//
// The working folder holds walk.kivel (network "homenet"), DRIVE.KIVEL
// (network "harbour"), .hidden.kivel, notes.txt, walk.kivel.bak, a folder
// folder.kivel, a hidden folder .cache and the folder walks with park.kivel
// (network "parkwifi").
class WindowFixture {
public:
    WindowFixture();
    ~WindowFixture();

    Form1& mainWindow() { return *m_mainWindow; }
    // Chooses the main window's Open menu item and returns the picker.
    Form2* openPicker();
    // The menu item of the main window named name ("open", "about").
    QAction* menuItem(const QString& name);

    QString workingFolder() const { return m_workingFolder.path(); }
    QString desktopFolder() const { return QString::fromStdString(m_userFolders.desktopFolder); }

    RecordingMessageBoxes messageBoxes;
    RecordingOpener opener;
    InMemoryRegistry registry;
    RecordingProgramStarter programStarter;

private:
    QTemporaryDir m_home;
    QTemporaryDir m_workingFolder;
    QString m_previousWorkingFolder;
    FixedUserFolders m_userFolders;
    std::unique_ptr<Form1> m_mainWindow;
};

// The picker's file list as the user sees it, and its selected names.
QStringList listedFiles(Form2* picker);
QStringList selectedFiles(Form2* picker);
// The folder list's entries from the top, indented by two spaces a level.
QStringList listedFolders(Form2* picker);

// What the user does in the picker, with the mouse. False when the list
// shows no entry of that name.
bool clickFile(Form2* picker, const QString& name);
bool clickFolder(Form2* picker, const QString& name);
bool doubleClickFolder(Form2* picker, const QString& name);
void pressOpen(Form2* picker);
void pressCancel(Form2* picker);

} // namespace tarnivo
