#pragma once

#include "framework/Interfaces/IAssetLoader.h"

#include <memory>
#include <string>

namespace Korvel::Framework::Addressables
{
    // Loads by path through the catalogue and never releases what it loaded (it keeps no
    // record of it). The synchronous forms complete the load at once.
    class AssetLoaderAddressables final : public Interfaces::IAssetLoader
    {
    public:
        using IAssetLoader::LoadAsset;
        using IAssetLoader::LoadAssetAsync;

        std::shared_ptr<Engine::Object> LoadAsset(const std::string& path) override;
        // The same as LoadAsset(path): the type is not looked at.
        std::shared_ptr<Engine::Object> LoadAsset(const std::string& path, const Interfaces::AssetType& type) override;
        Engine::Task<std::shared_ptr<Engine::Object>> LoadAssetAsync(std::string path,
                                                                     Interfaces::AssetType type) override;
    };
} // namespace Korvel::Framework::Addressables
