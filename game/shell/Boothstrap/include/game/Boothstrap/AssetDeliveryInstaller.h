#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transient.h"
#include "game/BoothstrapCore/IServiceInstaller.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include <memory>

namespace Scripts::Runtime::AssetDelivery
{
    class ZelvanAssetDeliveryService;
}

namespace Scripts::Runtime::Boothstrap
{
    // Creates the asset-delivery service over the pack table and puts it in the context's
    // locator only: the container neither initializes, starts nor updates it. The start flow
    // waits for it with the late-registration lookup.
    class AssetDeliveryInstaller : public Engine::Behaviour<AssetDeliveryInstaller>,
                                   public IServiceInstaller<IZelvanGameContext>
    {
    public:
        void RegisterServices(IZelvanGameContext& context) override;
        void RegisterService(AssetDelivery::ZelvanAssetDeliveryService& service);

    protected:
        void OnDestroy() override;

    private:
        Engine::Transient<IZelvanGameContext*> m_Context;
        Engine::Transient<std::shared_ptr<AssetDelivery::ZelvanAssetDeliveryService>> m_Service;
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
