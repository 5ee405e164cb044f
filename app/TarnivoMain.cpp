#include "platform/Opener.h"
#include "platform/ProgramVersion.h"
#include "platform/Registry.h"
#include "platform/SiteBase.h"
#include "platform/UserFolders.h"
#include "platform/qt/QtMessageBoxes.h"
#include "platform/qt/QtProgramStarter.h"
#include "windows/qt/Form1.h"
#include "windows/qt/ProgramIcon.h"

#include <QApplication>

#include <memory>

using namespace tarnivo;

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
    const SystemUserFolders userFolders;
    Form1 mainWindow(siteBase(), userFolders, *opener, messageBoxes, *registry, programStarter);
    mainWindow.show();
    return QApplication::exec();
}
