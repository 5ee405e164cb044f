#include "ConvertCommand.h"
#include "OutputFileSystem.h"
#include "SiteBase.h"

#include <iostream>

int main(int argc, char* argv[])
{
    std::ios::sync_with_stdio(false);
    removeTemporariesOnSignals();
    return runConvertCommand(std::vector<std::string>(argv + 1, argv + argc), siteBase(), std::cout, std::cerr);
}
