/*
 * Builds the exception's text as "path: reason", or the reason alone when the path is empty.
 */
#include "engine/reflect/FormatError.h"

namespace Engine::Reflect
{
    namespace
    {
        std::string Compose(const std::string& path, const std::string& reason)
        {
            return path.empty() ? reason : path + ": " + reason;
        }
    } // namespace

    // The base is initialised first, so Compose reads both strings before they are moved from.
    FormatError::FormatError(std::string path, std::string reason)
        : std::runtime_error(Compose(path, reason)), m_Path(std::move(path)), m_Reason(std::move(reason))
    {
    }
} // namespace Engine::Reflect
