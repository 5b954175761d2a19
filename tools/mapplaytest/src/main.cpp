/*
 * Runs the play-test from the command line; help exits with 0 and bad options with 2.
 */
#include "tools/mapplaytest/MapPlayTest.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    using namespace Scripts::Editor::ZelvanGeodrift;
    const MapPlayTestParse parse = ParseMapPlayTestOptions(std::vector<std::string>(argv + 1, argv + argc));
    // Tested before the error, so "--help" followed by an unknown option still prints the help and
    // succeeds.
    if (parse.ShowHelp)
    {
        std::fputs(MapPlayTestUsage().c_str(), stdout);
        return 0;
    }
    if (!parse.Options)
    {
        std::fprintf(stderr, "%s\n%s", parse.Error.c_str(), MapPlayTestUsage().c_str());
        return 2;
    }
    return RunMapPlayTest(*parse.Options);
}
