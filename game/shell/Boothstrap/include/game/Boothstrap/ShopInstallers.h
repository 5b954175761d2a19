#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Transient.h"
#include "engine/reflect/Describe.h"
#include "framework/Core/IUpdateable.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/BoothstrapCore/IServiceInstaller.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Shop/ShopCardOffersDefinition.h"

#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::Shop
{
    class IShopCardOffersService;
}
namespace Korvel::Framework::Shop
{
    class StandardPurchaser;
}
namespace Scripts::Runtime::Services::PurchaseTier
{
    class PurchaseTierService;
}

namespace Scripts::Runtime::Boothstrap
{
    // One card offers service per definition, each registered under the definition's name.
    class ShopCardOffersServiceInstaller : public Engine::Behaviour<ShopCardOffersServiceInstaller>,
                                           public IServiceInstaller<IZelvanGameContext>,
                                           public IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(ShopCardOffersServiceInstaller, IInitializableContext);

        void RegisterServices(IZelvanGameContext& context) override;
        void Initialize(IZelvanGameContext& context) override;
        void DeInitialize() override {}

        // Designer field: the definition assets by address.
        std::vector<Engine::AssetLink<Settings::ShopCardOffersDefinition>> m_ShopCardOffersDefinitions;

    private:
        Engine::Transient<IZelvanGameContext*> m_Context;
        Engine::Transient<std::vector<std::shared_ptr<Shop::IShopCardOffersService>>> m_Services;
    };

    // The store purchaser, the shop's data and its products. The purchaser is made once per run
    // and outlives restarts of the game context.
    class ShopInstaller : public Engine::Behaviour<ShopInstaller>,
                          public IServiceInstaller<IZelvanGameContext>,
                          public Korvel::Framework::Core::IUpdateable
    {
    public:
        ShopInstaller();
        ~ShopInstaller() override;

        void RegisterServices(IZelvanGameContext& context) override;
        // Keeps the purchaser's debug mode with the designer's switch.
        void OnUpdate() override;
        // Logs the in-app products as CSV.
        void ExportSetupToConsole();

        static Korvel::Framework::Shop::StandardPurchaser* Purchaser();
        // Forgets the purchaser and its store connection (test fixtures).
        static void ResetPurchaser();

        // Designer fields: the debug switch, the in-app products (a PurchaserProducts asset),
        // the buy actions.
        bool m_Debug = false;
        Engine::AssetRef m_InAppProducts;
        std::vector<Engine::AssetRef> m_BuyActions;

    private:
        struct Owned;
        Engine::Transient<std::shared_ptr<Owned>> m_Owned;
    };

    // The purchase tier service.
    class PurchaseTierServiceInstaller : public Engine::Behaviour<PurchaseTierServiceInstaller>,
                                         public IServiceInstaller<IZelvanGameContext>
    {
    public:
        void RegisterServices(IZelvanGameContext& context) override;

    private:
        Engine::Transient<std::shared_ptr<Services::PurchaseTier::PurchaseTierService>> m_Service;
    };
} // namespace Scripts::Runtime::Boothstrap

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Boothstrap::ShopInstaller>()
{
    using T = Scripts::Runtime::Boothstrap::ShopInstaller;
    return Record<T>("ShopInstaller")
        .Field("m_Debug", &T::m_Debug)
        .Field("m_InAppProducts", &T::m_InAppProducts)
        .Field("m_BuyActions", &T::m_BuyActions);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Boothstrap::ShopCardOffersServiceInstaller>()
{
    using T = Scripts::Runtime::Boothstrap::ShopCardOffersServiceInstaller;
    return Record<T>("ShopCardOffersServiceInstaller")
        .Field("m_ShopCardOffersDefinitions", &T::m_ShopCardOffersDefinitions);
}
