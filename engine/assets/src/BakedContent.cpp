/*
 * Holds one process-wide folder path, empty until SetRoot is called; Catalog::SetContentRoot reads
 * it, so a change shows at the next scan.
 */
#include "engine/assets/BakedContent.h"

#include <utility>

namespace Engine::BakedContent
{
    namespace
    {
        std::filesystem::path& Folder()
        {
            static std::filesystem::path folder;
            return folder;
        }
    } // namespace

    void SetRoot(std::filesystem::path root)
    {
        Folder() = std::move(root);
    }

    const std::filesystem::path& Root()
    {
        return Folder();
    }
} // namespace Engine::BakedContent
