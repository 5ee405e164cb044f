#pragma once

#include <QDialog>
#include <QPointer>

#include <string>

class QLabel;
class QPushButton;

namespace tarnivo {

class MessageBoxes;
class Opener;
class ProgramStarter;
class Registry;

// The About box: the program's title, version and description, and the
// commands Donate (opens the donation page), OK (unloads the box) and
// System Info (starts the system information tool). The donation page is
// donate.html of the site at siteBase. A small fixed dialog,
// modeless and owned by no other window; OK and the close button unload it
// (it deletes itself). Enter presses the button that has the focus, OK at
// first.
//
// Kept on purpose: Donate is both the default and the cancel button, the
// roles the box's buttons have always had, so Escape presses Donate and
// opens the donation page instead of closing the box.
class form3 : public QDialog {
    Q_OBJECT

public:
    form3(const std::string& siteBase, Opener& opener, MessageBoxes& messageBoxes, Registry& registry,
        ProgramStarter& programStarter, QWidget* parent = nullptr);

    // Shows the box in front of the other windows, restored if minimised.
    void showInFront();

    // The System Info command: starts the system information tool the
    // registry names, or tells that it is unavailable.
    void StartSysInfo();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void createControls();
    void load();
    void donate();

    std::string m_donationPage;
    Opener& m_opener;
    MessageBoxes& m_messageBoxes;
    Registry& m_registry;
    ProgramStarter& m_programStarter;
    QPushButton* m_cmdOK = nullptr;
    QPushButton* m_cmdSysInfo = nullptr;
    QPushButton* m_Command1 = nullptr;
    QLabel* m_lblDescription = nullptr;
    QLabel* m_lblDisclaimer = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_lblVersion = nullptr;
};

// The About menu item's step: brings the box that box holds to the front,
// or, when there is none, creates one (which runs its load step), keeps it
// in box and shows it. The box's owner deletes what box holds when the
// program ends.
form3* showAboutBox(QPointer<QWidget>& box, const std::string& siteBase, Opener& opener, MessageBoxes& messageBoxes,
    Registry& registry, ProgramStarter& programStarter);

} // namespace tarnivo
