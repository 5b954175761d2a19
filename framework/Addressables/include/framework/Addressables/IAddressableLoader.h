#pragma once

#include "engine/assets/AssetOp.h"

#include <memory>
#include <string>

namespace Korvel::Framework::Addressables
{
    // How a handle's asset is loaded and given back.
    class IAddressableLoader
    {
    public:
        // The catalogue's typed load of a key.
        using Start = Engine::AssetOpBase (*)(const std::string& key);

        virtual ~IAddressableLoader() = default;
        virtual Engine::AssetOpBase Load(const std::string& key, Start start) = 0;
        virtual void Release(const Engine::AssetOpBase& operation) = 0;
    };

    // Loads through the current catalogue and releases there (nothing once its runtime is gone).
    class DefaultAddressableLoader final : public IAddressableLoader
    {
    public:
        static const std::shared_ptr<IAddressableLoader>& Instance();

        Engine::AssetOpBase Load(const std::string& key, Start start) override { return start(key); }
        void Release(const Engine::AssetOpBase& operation) override;

        // The operation belongs to the catalogue of the runtime that runs now.
        static bool IsLive(const Engine::AssetOpBase& operation);
    };
} // namespace Korvel::Framework::Addressables
