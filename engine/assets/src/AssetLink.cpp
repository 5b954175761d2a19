/*
 * Loads the asset of a link pinned through the current catalogue, returning null on failure.
 */
#include "engine/assets/AssetLink.h"

#include "engine/assets/Catalog.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"

namespace Engine::detail
{
    std::shared_ptr<Object> LoadLinked(const std::string& key, bool& reported)
    {
        std::string error;
        std::shared_ptr<Object> asset;
        if (Runtime::Current() == nullptr)
            error = "no runtime is running";
        else
            asset = Catalog::Current().LoadPinned(key, &error);
        // The flag is the caller's and is not cleared here, so repeated failures log one error
        // between them.
        if (!asset && !reported)
        {
            reported = true;
            Log::Get("Engine.AssetLink").Error("The linked asset '{}' cannot be loaded: {}", key, error);
        }
        return asset;
    }
} // namespace Engine::detail
