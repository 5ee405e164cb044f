#include "DesktopOpener.h"
#include "Form1.h"
#include "ProgramIcon.h"
#include "ProgramVersion.h"
#include "QtMessageBoxes.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(kProgramTitle));
    QApplication::setApplicationVersion(QString::fromLatin1(kVersionText));
    QApplication::setDesktopFileName(QStringLiteral("tarnivo"));
    QApplication::setWindowIcon(programIcon());

    DesktopOpener opener;
    QtMessageBoxes messageBoxes;
    Form1 mainWindow(opener, messageBoxes);
    mainWindow.show();
    return QApplication::exec();
}
