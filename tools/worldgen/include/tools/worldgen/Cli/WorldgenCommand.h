#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace Geodrift::Cli
{
    // zelvan-worldgen's commands (arguments without the program name); the exit status:
    // 0 done, 2 a usage or input error (said on `err`).
    int RunWorldgen(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
} // namespace Geodrift::Cli
