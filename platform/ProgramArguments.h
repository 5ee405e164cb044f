#pragma once

#include <string>
#include <vector>

namespace tarnivo {

// The arguments the program was started with, after its own name, in
// UTF-8 as the program names files. main's argc and argv are given; on
// Windows they hold the arguments in the ANSI code page, which loses every
// name outside it, so the wide command line is read instead.
std::vector<std::string> programArguments(int argc, char* argv[]);

// Makes the console show the UTF-8 the program writes as the text it is,
// until the program ends; where the console takes UTF-8 anyway, nothing.
void showUtf8OnConsole();

} // namespace tarnivo
