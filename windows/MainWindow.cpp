/*
 * Toolkit-free main window behaviour. It tracks whether the save commands are enabled, routes Open
 * and About to the view, and saves the kept output through the desktop commands on the view's busy
 * thread, showing any failure. Conversions from the picker and from a given file both end in
 * conversionEnded, which enables both commands and restores the window. Closing unloads the picker
 * and About box before ending the program.
 */
#include "windows/MainWindow.h"

#include "output/DesktopCommands.h"
#include "platform/MessageBoxes.h"
#include "platform/Utf8Path.h"

namespace tarnivo {

MainWindow::MainWindow(MainWindowView& view, const std::string& siteBase, const UserFolders& userFolders,
    Opener& opener, MessageBoxes& messageBoxes)
    : m_view(view)
    , m_userFolders(userFolders)
    , m_opener(opener)
    , m_messageBoxes(messageBoxes)
    , m_output(siteBase)
{
}

void MainWindow::load()
{
    // m_commandsEnabled starts false, so both commands begin disabled.
    m_view.setMapCommandEnabled(m_commandsEnabled);
    m_view.setEarthCommandEnabled(m_commandsEnabled);
}

void MainWindow::openChosen()
{
    // The window stays minimised until conversionEnded or pickerCancelled restores it.
    m_view.minimise();
    m_view.showPicker();
}

void MainWindow::aboutChosen() { m_view.showAboutBox(); }

void MainWindow::mapCommandPressed()
{
    // The lambda writes the kept page into the sink the save supplies; any failure from reading
    // back or saving is shown as one message.
    const Failure failure = saveAndLaunchMap(
        m_userFolders, [this](TextSink& page) { return m_output.writeMapPage(page); }, m_opener, savingRunner());
    if (failure)
        m_messageBoxes.showMessage(writeFailureMessage(failure));
}

void MainWindow::earthCommandPressed()
{
    const Failure failure = saveForGoogleEarth(
        m_userFolders, [this](TextSink& document) { return m_output.writeEarthDocument(document); }, savingRunner());
    if (failure)
        m_messageBoxes.showMessage(writeFailureMessage(failure));
}

SaveRunner MainWindow::savingRunner()
{
    // Each save is handed to the view's runBusy, which returns only when it has finished.
    return [this](const std::function<void()>& save) { m_view.runBusy(save); };
}

void MainWindow::closed()
{
    // Unloading comes first because endProgram handles no further events.
    m_view.unloadPicker();
    m_view.unloadAboutBox();
    m_view.endProgram();
}

void MainWindow::openFile(const std::string& path)
{
    // The path is split into folder and file name, e.g. "/logs/a.kivel" gives "/logs" and
    // "a.kivel".
    const std::filesystem::path file = utf8Path(path);
    if (convertAndTell(m_output, utf8Name(file.parent_path()), utf8Name(file.filename()), m_view, m_messageBoxes))
        conversionEnded();
}

void MainWindow::conversionEnded()
{
    // The Earth command becomes available with the map command: the
    // document it saves is filled by the same conversions as the page.
    m_commandsEnabled = true;
    m_view.setMapCommandEnabled(true);
    m_view.setEarthCommandEnabled(true);
    m_view.restore();
}

void MainWindow::pickerCancelled() { m_view.restore(); }

} // namespace tarnivo
