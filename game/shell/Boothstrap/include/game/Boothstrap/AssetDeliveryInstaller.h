#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transient.h"
#include "engine/reflect/Describe.h"
#include "game/AssetDelivery/ZelvanAssetDeliveryService.h"
#include "game/BoothstrapCore/IServiceInstaller.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include <memory>

namespace Scripts::Runtime::AssetDelivery
{
    class ZelvanAssetDeliveryInitialization;
}

namespace Scripts::Runtime::Boothstrap
{
    // Runs the game's asset-delivery start-up step (the pack table, the service with the prompt
    // texts and the context's no-internet command) and puts the service in the context's
    // locator only: the container neither initializes, starts nor updates it. The start flow
    // waits for it with the late-registration lookup; the installer's end disposes it.
    class AssetDeliveryInstaller : public Engine::Behaviour<AssetDeliveryInstaller>,
                                   public IServiceInstaller<IZelvanGameContext>
    {
    public:
        void RegisterServices(IZelvanGameContext& context) override;
        void RegisterService(AssetDelivery::ZelvanAssetDeliveryService& service);

        // Designer field: the prompt texts.
        AssetDelivery::ZelvanAssetDeliveryTexts m_Texts;

    protected:
        void OnDestroy() override;

    private:
        Engine::Transient<IZelvanGameContext*> m_Context;
        Engine::Transient<std::shared_ptr<AssetDelivery::ZelvanAssetDeliveryService>> m_Service;
        Engine::Transient<std::shared_ptr<AssetDelivery::ZelvanAssetDeliveryInitialization>> m_Initialization;
    };

    // The map and campaign services.
    class MapServicesInstaller : public Engine::Behaviour<MapServicesInstaller>,
                                 public IServiceInstaller<IZelvanGameContext>
    {
    public:
        void RegisterServices(IZelvanGameContext& context) override;

    private:
        struct Owned;
        Engine::Transient<std::shared_ptr<Owned>> m_Owned;
    };
} // namespace Scripts::Runtime::Boothstrap

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Boothstrap::AssetDeliveryInstaller>()
{
    using T = Scripts::Runtime::Boothstrap::AssetDeliveryInstaller;
    return Record<T>("AssetDeliveryInstaller").Field("m_Texts", &T::m_Texts);
}
