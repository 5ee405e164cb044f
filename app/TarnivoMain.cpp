#include "platform/Opener.h"
#include "platform/ProgramArguments.h"
#include "platform/ProgramVersion.h"
#include "platform/Registry.h"
#include "platform/SiteBase.h"
#include "platform/UserFolders.h"
#include "platform/qt/QtMessageBoxes.h"
#include "platform/qt/QtProgramStarter.h"
#include "windows/qt/Form1.h"
#include "windows/qt/ProgramIcon.h"

#include <QApplication>
#include <QTimer>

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
    // A log given to the program (opened with it from a file manager) is
    // converted once the window is up, as if the picker had opened it; Qt
    // has taken its own options out of argv by now.
    const std::vector<std::string> arguments = programArguments(argc, argv);
    if (!arguments.empty())
        QTimer::singleShot(0, &mainWindow, [&] { mainWindow.openFile(arguments.front()); });
    return QApplication::exec();
}
