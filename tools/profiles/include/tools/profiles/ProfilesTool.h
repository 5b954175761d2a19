#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace Zelvan::Tools
{
    // zelvan-profiles: "export ACCOUNTS [--data-dir DIR] [--out DIR]" writes the six profile
    // tables of an account override list (to DIR/exports by default); "dump-prefs DATA_DIR"
    // writes the preference dump of a data folder. The exit status: 0 done, 1 failed, 2 usage.
    int RunProfilesTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
} // namespace Zelvan::Tools
