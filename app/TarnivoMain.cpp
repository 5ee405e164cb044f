#include "Form1.h"
#include "Opener.h"
#include "ProgramIcon.h"
#include "ProgramVersion.h"
#include "QtMessageBoxes.h"
#include "QtProgramStarter.h"
#include "Registry.h"
#include "SiteBase.h"

#include <QApplication>

#include <memory>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(kProgramTitle));
    QApplication::setApplicationVersion(QString::fromLatin1(kVersionText));
    QApplication::setDesktopFileName(QStringLiteral("tarnivo"));
    QApplication::setWindowIcon(programIcon());

    const std::unique_ptr<Opener> opener = desktopOpener();
    QtMessageBoxes messageBoxes;
    QtProgramStarter programStarter;
    const std::unique_ptr<Registry> registry = systemRegistry();
    Form1 mainWindow(siteBase(), *opener, messageBoxes, *registry, programStarter);
    mainWindow.show();
    return QApplication::exec();
}
