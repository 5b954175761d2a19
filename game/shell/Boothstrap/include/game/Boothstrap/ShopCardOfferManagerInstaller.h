#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/DependencyDescriptor.h"
#include "framework/Core/IService.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/BoothstrapCore/IServiceInstaller.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include <functional>
#include <memory>

namespace Scripts::Events
{
    class PlayerMovedArenaArgs;
}

namespace Scripts::Runtime::Shop
{
    class IShopCardOffersService;
}

namespace Scripts::Runtime::Boothstrap
{
    // The shop's card offers of the settings registry, started on the first move to a new
    // arena that lets them start. Made by the main installer, and a service itself, so the
    // container initializes it.
    class ShopCardOfferManagerInstaller final : public Korvel::Framework::Core::IService,
                                                public IServiceInstaller<IZelvanGameContext>,
                                                public IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(ShopCardOfferManagerInstaller, Korvel::Framework::Core::IService, IInitializableContext);

        using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;
        // Makes the offers service and gives it as what it is, so that it is filed under its
        // interface; its owner keeps it alive as long as the installer.
        using ServiceFactory = std::function<Descriptor()>;

        // The offers of the registry's shop card offers definition.
        ShopCardOfferManagerInstaller();
        // Offers made by the factory instead (tests).
        explicit ShopCardOfferManagerInstaller(ServiceFactory factory);
        ~ShopCardOfferManagerInstaller() override;

        void RegisterServices(IZelvanGameContext& context) override;
        void Initialize(IZelvanGameContext& context) override;
        void DeInitialize() override;

        bool Listening() const { return m_Listening; }

    private:
        void HandleArenaMoved(::Scripts::Events::PlayerMovedArenaArgs* args);
        void StopListening();

        ServiceFactory m_Factory;
        std::shared_ptr<Shop::IShopCardOffersService> m_Owned;
        Shop::IShopCardOffersService* m_Service = nullptr;
        bool m_Listening = false;
    };
} // namespace Scripts::Runtime::Boothstrap
