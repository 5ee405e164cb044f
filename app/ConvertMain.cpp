#include "app/ConvertCommand.h"
#include "platform/FilePrimitives.h"
#include "platform/SiteBase.h"

#include <iostream>

using namespace tarnivo;

int main(int argc, char* argv[])
{
    std::ios::sync_with_stdio(false);
    removeTemporariesOnSignals();
    return runConvertCommand(std::vector<std::string>(argv + 1, argv + argc), siteBase(), std::cout, std::cerr);
}
