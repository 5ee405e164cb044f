#include "QtMessageBoxes.h"

#include "ProgramVersion.h"

#include <QMessageBox>
#include <QString>

void QtMessageBoxes::showMessage(const std::string& text)
{
    QMessageBox box(
        QMessageBox::NoIcon, QString::fromLatin1(kProgramTitle), QString::fromStdString(text), QMessageBox::Ok);
    box.exec();
}
