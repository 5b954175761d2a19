/*
 * Hands the words after the program name to RunProfilesTool and returns its status.
 */
#include "tools/profiles/ProfilesTool.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    return Zelvan::Tools::RunProfilesTool(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
