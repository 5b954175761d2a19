/*
 * Passes the arguments after the program name to RunWorldgen and returns its exit status.
 */
#include "tools/worldgen/Cli/WorldgenCommand.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return Geodrift::Cli::RunWorldgen(args, std::cout, std::cerr);
}
