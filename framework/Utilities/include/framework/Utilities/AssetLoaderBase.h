/*
 * Declares the packaged-resource side of the loader interface: immediate loads by path, with or
 * without a type check, and an awaitable load.
 */
#pragma once

#include "framework/Interfaces/IAssetLoader.h"

namespace Korvel::Framework::Core::Utilities
{
    // Loads the packaged resources (Engine::Resources) by path.
    class AssetLoaderBase : public Interfaces::IAssetLoader
    {
    public:
        using IAssetLoader::LoadAsset;
        using IAssetLoader::LoadAssetAsync;

        std::shared_ptr<Engine::Object> LoadAsset(const std::string& path) override;
        std::shared_ptr<Engine::Object> LoadAsset(const std::string& path, const Interfaces::AssetType& type) override;
        // Both arguments are taken by value because the load can finish after the caller's own
        // objects are gone.
        Engine::Task<std::shared_ptr<Engine::Object>> LoadAssetAsync(std::string path,
                                                                     Interfaces::AssetType type) override;
    };
} // namespace Korvel::Framework::Core::Utilities
