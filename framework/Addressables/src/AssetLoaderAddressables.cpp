/*
 * Loads engine objects by catalogue path, blocking or as a task, and ignores the requested type.
 * Callers get the object without its operation, and nothing here releases the load.
 */
#include "framework/Addressables/AssetLoaderAddressables.h"

#include "engine/assets/Catalog.h"

namespace Korvel::Framework::Addressables
{
    std::shared_ptr<Engine::Object> AssetLoaderAddressables::LoadAsset(const std::string& path)
    {
        return Engine::Catalog::Current().LoadAsync<Engine::Object>(path).WaitForCompletion();
    }

    std::shared_ptr<Engine::Object> AssetLoaderAddressables::LoadAsset(const std::string& path,
                                                                       const Interfaces::AssetType&)
    {
        return LoadAsset(path);
    }

    // The path is taken by value so that the coroutine keeps its own copy while it is suspended.
    Engine::Task<std::shared_ptr<Engine::Object>> AssetLoaderAddressables::LoadAssetAsync(std::string path,
                                                                                          Interfaces::AssetType)
    {
        const Engine::AssetOp<Engine::Object> operation = Engine::Catalog::Current().LoadAsync<Engine::Object>(path);
        co_await operation;
        co_return operation.Result();
    }
} // namespace Korvel::Framework::Addressables
