/*
 * Forwards loads by path to Engine::Resources and checks the result against the requested type,
 * giving null for an asset the type rejects.
 */
#include "framework/Utilities/AssetLoaderBase.h"

#include "engine/assets/Resources.h"

namespace Korvel::Framework::Core::Utilities
{
    namespace
    {
        // Taking the type by value keeps it in the coroutine frame, where it outlives the wait; a
        // reference could dangle by the time Accepts is called.
        Engine::Task<std::shared_ptr<Engine::Object>> AwaitLoad(Engine::AssetOp<Engine::Object> load,
                                                                Interfaces::AssetType type)
        {
            std::shared_ptr<Engine::Object> asset = co_await load;
            if (asset && type.Accepts && !type.Accepts(*asset))
                asset.reset();
            co_return asset;
        }
    } // namespace

    std::shared_ptr<Engine::Object> AssetLoaderBase::LoadAsset(const std::string& path)
    {
        return Engine::Resources::Load(path);
    }

    std::shared_ptr<Engine::Object> AssetLoaderBase::LoadAsset(const std::string& path,
                                                               const Interfaces::AssetType& type)
    {
        auto asset = Engine::Resources::Load(path);
        // An unset Accepts lets every asset through. A rejected asset looks the same to the caller
        // as a load that gave null.
        if (asset && type.Accepts && !type.Accepts(*asset))
            return nullptr;
        return asset;
    }

    Engine::Task<std::shared_ptr<Engine::Object>> AssetLoaderBase::LoadAssetAsync(std::string path,
                                                                                  Interfaces::AssetType type)
    {
        return AwaitLoad(Engine::Resources::LoadAsync<Engine::Object>(path), std::move(type));
    }
} // namespace Korvel::Framework::Core::Utilities
