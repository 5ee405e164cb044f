#pragma once

#include "windows/FilePicker.h"
#include "windows/KeptOutput.h"

#include "output/DesktopCommands.h"

#include <functional>
#include <string>

namespace tarnivo {

class MessageBoxes;
class Opener;
class UserFolders;

inline constexpr const char* kMainWindowTitle = "KIVEL: Tarnivo";
inline constexpr const char* kOpenMenuItem = "Open";
inline constexpr const char* kAboutMenuItem = "About";
// The name that screen readers give the instructions.
inline constexpr const char* kInstructionsName = "Instructions";
inline constexpr const char* kMapCommandCaption = "Save and launch Google Map of WiFi Access Points (KIVEL)";
inline constexpr const char* kEarthCommandCaption = "Save for use in Google Earth: outputs to  KML file on Desktop";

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

// What the main window's toolkit must draw and do. The picker and the About
// box are independent top-level windows that the main window does not own.
class MainWindowView : public ProgressView {
public:
    virtual ~MainWindowView() = default;

    virtual void setMapCommandEnabled(bool enabled) = 0;
    virtual void setEarthCommandEnabled(bool enabled) = 0;
    virtual void minimise() = 0;
    // Back to the normal state, and active.
    virtual void restore() = 0;
    // Shows the picker: creates it when there is none (its FilePicker is
    // then made with this window's behaviour as owner, and loaded), shows it
    // again as it was when hidden, brings it to the front when visible.
    virtual void showPicker() = 0;
    // Shows the About box: creates it when there is none (its AboutBox is
    // then loaded), else brings the one there is to the front.
    virtual void showAboutBox() = 0;
    // Destroys the picker, or the About box, with its state; nothing when
    // there is none.
    virtual void unloadPicker() = 0;
    virtual void unloadAboutBox() = 0;
    // Ends the program at once: no further event is handled.
    virtual void endProgram() = 0;
    // Runs work (a save, which takes seconds for a large map) on a thread of
    // its own, while the window shows the wait cursor and keeps repainting;
    // the keys and clicks given meanwhile wait until it has ended. Returns
    // once it has; what work threw is thrown here.
    virtual void runBusy(const std::function<void()>& work) = 0;
};

// The main window's behaviour: the menu items Open and About, the map and
// Earth commands, and closing. It holds the run's kept output, which the
// picker's conversions add to and the two commands save on the desktop (or
// in the home folder) that userFolders names. The pages it makes load their
// site from siteBase.
class MainWindow : public FilePickerOwner {
public:
    MainWindow(MainWindowView& view, const std::string& siteBase, const UserFolders& userFolders, Opener& opener,
        MessageBoxes& messageBoxes);

    // The start state, once the view's controls exist: both commands disabled.
    void load();

    // Open: minimises the main window and shows the picker.
    void openChosen();
    // About: shows the About box; the main window keeps its state.
    void aboutChosen();
    // The map command: saves the page as map.html and opens it; a failure is
    // told in a message.
    void mapCommandPressed();
    // The Earth command: saves the document as GoogleEarth.kml.
    void earthCommandPressed();
    // The window is closed, by any means: unloads the picker and the About
    // box and ends the program. Never refused.
    void closed();
    // A log given when the program starts, or dropped on the window, of any
    // format the readers read: converted as the picker's Open converts its
    // selection, behind a progress dialog over this window, and when it took
    // access points both commands become available.
    void openFile(const std::string& path);

    // A conversion took access points: both commands become available for
    // the rest of the run, and the main window is restored.
    void conversionEnded() override;
    void pickerCancelled() override;

    // The run's output, which the picker converts into.
    KeptOutput& output() { return m_output; }
    MessageBoxes& messageBoxes() { return m_messageBoxes; }

private:
    // Saves through the view's runBusy.
    SaveRunner savingRunner();

    MainWindowView& m_view;
    const UserFolders& m_userFolders;
    Opener& m_opener;
    MessageBoxes& m_messageBoxes;
    KeptOutput m_output;
    bool m_commandsEnabled = false;
};

} // namespace tarnivo
