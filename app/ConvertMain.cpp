/*
 * Sets up signal cleanup of temporaries and UTF-8 console output, then runs the command on the
 * standard streams and returns its status.
 */
#include "app/ConvertCommand.h"
#include "platform/FilePrimitives.h"
#include "platform/ProgramArguments.h"
#include "platform/SiteBase.h"

#include <iostream>

using namespace tarnivo;

int main(int argc, char* argv[])
{
    std::ios::sync_with_stdio(false);
    removeTemporariesOnSignals();
    showUtf8OnConsole();
    return runConvertCommand(programArguments(argc, argv), siteBase(), std::cout, std::cerr);
}
