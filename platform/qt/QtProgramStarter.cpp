#include "platform/qt/QtProgramStarter.h"

#include <QFile>
#include <QProcess>
#include <QStringList>

namespace tarnivo {

bool QtProgramStarter::start(const std::string& programPath)
{
    if (programPath.empty())
        return false;
    // The whole path names the program, spaces included; the new process is
    // not a child we wait for, and a program that cannot be run is reported.
    return QProcess::startDetached(QFile::decodeName(QByteArray::fromStdString(programPath)), QStringList());
}

} // namespace tarnivo
