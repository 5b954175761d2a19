#pragma once

#include <filesystem>
#include <string>

namespace Zelvan
{
    // Why no file can be written at `path`, empty when one can. Found out by opening the file
    // for writing (a new one is removed again, an old one is left as it was): only a try tells a
    // folder of the kernel's, or one only root may write into, from a usable one.
    std::string WhyUnwritable(const std::filesystem::path& path);
} // namespace Zelvan
