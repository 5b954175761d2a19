#pragma once

#include <filesystem>

namespace Engine::BakedContent
{
    // The read-only folder of files the build makes from the content (baked sprites and clips,
    // addressed like content files). Catalog::SetContentRoot scans it after the content folder,
    // so an address both have is the content folder's file; set it before. Empty: none.
    void SetRoot(std::filesystem::path root);
    const std::filesystem::path& Root();
} // namespace Engine::BakedContent
