/*
 * Shows the text in a modal Qt message box that has the program's title, no icon and a single OK
 * button, and returns once the user closes it.
 */
#include "platform/qt/QtMessageBoxes.h"

#include "platform/ProgramVersion.h"

#include <QMessageBox>
#include <QString>

namespace tarnivo {

void QtMessageBoxes::showMessage(const std::string& text)
{
    QMessageBox box(
        QMessageBox::NoIcon, QString::fromLatin1(kProgramTitle), QString::fromStdString(text), QMessageBox::Ok);
    box.exec();
}

} // namespace tarnivo
