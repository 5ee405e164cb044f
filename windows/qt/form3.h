#pragma once

#include "windows/AboutBox.h"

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

// The About box drawn by Qt Widgets (its behaviour is AboutBox's): a small
// fixed dialog, modeless and owned by no other window; OK and the close
// button unload it (it deletes itself). Enter presses the button that has
// the focus, OK at first; Escape is the box's cancel (see AboutBox).
class form3 : public QDialog, private AboutBoxView {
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

    void showTexts(const AboutTexts& texts) override;
    void unload() override;

    AboutBox m_behaviour;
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
