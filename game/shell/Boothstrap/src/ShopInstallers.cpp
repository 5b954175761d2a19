/*
 * Creates the shop's services and registers them with the context's dependency manager. The
 * manager is given plain pointers, so every installer stores the owning pointer in a member,
 * except for the purchaser, which lives in a function static shared by all ShopInstaller objects.
 * Offer definitions or in-app products that cannot be loaded stop the registration with an
 * exception that names the asset key.
 */
#include "game/Boothstrap/ShopInstallers.h"

#include "framework/Core/DependencyDescriptor.h"
#include "framework/Core/Services/IDependencyManager.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Shop/ShopProductsCSVExporter.h"
#include "framework/Shop/StandardPurchaser.h"
#include "game/Boothstrap/PlatformSettings.h"
#include "game/PurchaseTier/PurchaseTierService.h"
#include "game/Shop/ShopCardOffersDefinition.h"
#include "game/Shop/ShopCardOffersManager.h"
#include "game/Shop/ShopServices.h"
#include "game/Shop/ZelvanShopDataService.h"
#include "game/Utils/AssetReferenceExtension.h"

#include <stdexcept>
#include <string>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Boothstrap
{
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

    void ShopCardOffersServiceInstaller::RegisterServices(IZelvanGameContext& context)
    {
        *m_Context = &context;
        for (const auto& definition : m_ShopCardOffersDefinitions)
        {
            // An empty key means the reference was never filled in; a key without an asset means
            // loading failed. The two get different messages so that the cause can be told apart.
            // Definitions earlier in the list are already registered when this throws.
            if (!definition)
                throw std::invalid_argument(
                    definition.Key().empty()
                        ? std::string("A shop card offers definition of the installer is not set.")
                        : "The shop card offers definition '" + definition.Key() + "' cannot be loaded.");
            auto service = Shop::ShopCardOffersDefinitionExtension::GetService(definition.Shared());
            m_Services->push_back(service);
            // The definition's name goes along with the registration, because several services of
            // the same kind are registered here and the type alone would not tell them apart.
            context.DependencyManager().Register(Descriptor(service.get()), definition->GetName());
        }
    }

    void ShopCardOffersServiceInstaller::Initialize(IZelvanGameContext& context)
    {
        *m_Context = &context;
    }

    namespace
    {
        std::unique_ptr<Korvel::Framework::Shop::StandardPurchaser>& StaticPurchaser()
        {
            // Built empty on the first call and then kept across ShopInstaller objects, so
            // destroying an installer does not end the purchaser.
            static std::unique_ptr<Korvel::Framework::Shop::StandardPurchaser> purchaser;
            return purchaser;
        }
    } // namespace

    // Holds the two services that are made anew on each registration, in contrast to the
    // purchaser.
    struct ShopInstaller::Owned
    {
        std::unique_ptr<Shop::ZelvanShopDataService> ShopData;
        std::unique_ptr<Shop::ZelvanShopProductsService> ShopProducts;
    };

    ShopInstaller::ShopInstaller() = default;
    ShopInstaller::~ShopInstaller() = default;

    Korvel::Framework::Shop::StandardPurchaser* ShopInstaller::Purchaser()
    {
        return StaticPurchaser().get();
    }

    // Pointers obtained earlier from Purchaser() are invalid after this. The next RegisterServices
    // finds no purchaser and makes a new one with the products loaded at that time.
    void ShopInstaller::ResetPurchaser()
    {
        StaticPurchaser().reset();
        Korvel::Framework::Shop::StandardPurchaser::ResetStatics();
    }

    namespace
    {
        std::vector<std::shared_ptr<Korvel::Framework::Shop::ShopProduct>> ProductsOf(Engine::AssetRef& reference)
        {
            // Loaded without the cache on each call, so registration and export each do their own
            // load.
            auto products =
                Utils::AssetReferenceExtension::GetOrLoadAssetNoCache<Korvel::Framework::Shop::PurchaserProducts>(
                    &reference);
            if (products == nullptr)
                throw std::invalid_argument("The shop's in-app products '" + reference.Key() + "' cannot be loaded.");
            return products->Resolved();
        }
    } // namespace

    void ShopInstaller::RegisterServices(IZelvanGameContext& context)
    {
        // Loaded before anything is created, so a failure here leaves neither services nor
        // purchaser behind. On a second run the fresh list reaches the two services below, but an
        // existing purchaser keeps the list it was built with.
        auto products = ProductsOf(m_InAppProducts);
        // Made once per run: the store keeps talking to the first purchaser across restarts.
        if (StaticPurchaser() == nullptr)
            StaticPurchaser() = std::make_unique<Korvel::Framework::Shop::StandardPurchaser>(
                Korvel::Framework::Shop::StandardPurchasingModule::Instance(), products);

        std::vector<std::shared_ptr<Korvel::Framework::Shop::BuyAction>> buyActions;
        buyActions.reserve(m_BuyActions.size());
        for (Engine::AssetRef& reference : m_BuyActions)
            buyActions.push_back(
                Utils::AssetReferenceExtension::GetOrLoadAssetNoCache<Korvel::Framework::Shop::BuyAction>(&reference));

        auto owned = std::make_shared<Owned>();
        owned->ShopData =
            std::make_unique<Shop::ZelvanShopDataService>(products, PlatformSettings::Current().ExchangeBaseUrl);
        // This is the last use of buyActions, so it can be moved; products is still passed by name
        // because the purchaser and the data service take it too.
        owned->ShopProducts = std::make_unique<Shop::ZelvanShopProductsService>(products, std::move(buyActions));
        *m_Owned = owned;

        auto& services = context.DependencyManager();
        services.Register(Descriptor(StaticPurchaser().get()));
        services.Register(Descriptor(owned->ShopData.get()));
        services.Register(Descriptor(owned->ShopProducts.get()));
    }

    void ShopInstaller::OnUpdate()
    {
        // Copied on every update, so switching m_Debug while the game runs takes effect on the
        // next one. The purchaser is null before the first registration and after ResetPurchaser.
        if (Korvel::Framework::Shop::StandardPurchaser* purchaser = Purchaser())
            purchaser->DebugMode = m_Debug;
    }

    // Needs no earlier RegisterServices, as it loads the products itself; it throws in the same
    // way when they cannot be loaded.
    void ShopInstaller::ExportSetupToConsole()
    {
        LoggingConfiguration::GetLogger<ShopInstaller>().Info(
            "{}", Korvel::Framework::Shop::ShopProductsCSVExporter::CreateCsv(ProductsOf(m_InAppProducts)));
    }

    void PurchaseTierServiceInstaller::RegisterServices(IZelvanGameContext& context)
    {
        *m_Service = std::make_shared<Services::PurchaseTier::PurchaseTierService>();
        context.DependencyManager().Register(Descriptor(m_Service->get()));
    }
} // namespace Scripts::Runtime::Boothstrap
