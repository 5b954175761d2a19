/*
 * Keeps the shop's products in step with the platform store. Initialize hooks up the purchaser,
 * the connectivity service and the products' impressions, then starts the store. A product shown
 * before the store is ready is marked unavailable and queued; the store's ready event drains that
 * queue, while products shown later are refreshed on their first impression. A return of the
 * connection starts the store again if it is not ready yet, and DeInitialize undoes the
 * subscriptions.
 */
#include "game/Shop/ShopServices.h"

#include "engine/platform/Device.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Shop/IPurchaser.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/RemoteConfig/ZelvanRemoteConfigService.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <typeinfo>

using Korvel::Framework::Logging::LoggingConfiguration;
using Korvel::Framework::Shop::GameProductEventArgs;
using Korvel::Framework::Shop::ShopProduct;

namespace Scripts::Runtime::Shop
{
    namespace
    {
        // Looks at the configured id, not the effective one, so the product id override does not
        // change the answer. The result feeds logging alone; no purchase logic depends on it.
        bool IsCompetition(const ShopProduct& product)
        {
            return product._ProductId.find("competition") != std::string::npos;
        }

        // The null test has to come before the read of the first character, since getenv returns
        // null for a variable that is not set. An empty value also counts as unknown.
        std::string SystemLanguage()
        {
            const char* language = std::getenv("LANG");
            return language != nullptr && *language != '\0' ? language : "unknown";
        }
    } // namespace

    // Builds the id lookup and the list of distinct buy actions once. The entries of products are
    // dereferenced without a check, so none may be null; a null buy action is skipped.
    ZelvanShopProductsService::ZelvanShopProductsService(Products products, BuyActions buyActions)
        : m_PurchaserProducts(std::move(products)), m_GivenBuyActions(std::move(buyActions))
    {
        // Reads the member, because the parameter has been moved from. Products that share an id
        // end up in one list, in their original order.
        for (const auto& product : m_PurchaserProducts)
            m_ShopProductsLookup[product->_ProductId].push_back(product);
        auto addAction = [this](const std::shared_ptr<Korvel::Framework::Shop::BuyAction>& action)
        {
            // Keeps the first occurrence: an action that is given directly and also used by two
            // products is stored once, at its place among the given ones.
            if (action != nullptr && std::find(m_BuyActions.begin(), m_BuyActions.end(), action) == m_BuyActions.end())
                m_BuyActions.push_back(action);
        };
        for (const auto& action : m_GivenBuyActions)
            addAction(action);
        for (const auto& product : m_PurchaserProducts)
            addAction(product->GetBuyAction().Shared());
    }

    // Collects the products and buy actions that want the game context. Comparing pointers keeps
    // an object from being listed, and so initialised, twice.
    std::vector<Boothstrap::IInitializableContext*> ZelvanShopProductsService::Initialisables() const
    {
        std::vector<Boothstrap::IInitializableContext*> all;
        auto add = [&all](Engine::Object* object)
        {
            auto* initialisable =
                object != nullptr ? dynamic_cast<Boothstrap::IInitializableContext*>(object) : nullptr;
            if (initialisable != nullptr && std::find(all.begin(), all.end(), initialisable) == all.end())
                all.push_back(initialisable);
        };
        for (const auto& product : m_PurchaserProducts)
            add(product.get());
        for (const auto& action : m_BuyActions)
            add(action.get());
        return all;
    }

    // The order matters: ids are overridden before the catalogue is logged and the store started,
    // and the store event is hooked before the store starts. Products and buy actions get the
    // context last, when the services are already in place.
    void ZelvanShopProductsService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_RefreshedProducts.clear();
        // Creates an empty queue, which differs from no queue: an empty one still takes products,
        // while a reset one means that it was drained by the store event.
        m_RefreshStoreProducts.emplace();
        auto& locator = context.ServiceLocator();
        m_RemoteConfigService = locator.Get<RemoteConfig::IZelvanRemoteConfigService>();
        m_Purchaser = locator.Get<Korvel::Framework::Shop::IPurchaser>();
        m_ConnectivityService = locator.Get<Korvel::Framework::Core::IConnectivityService>();

        const RemoteConfig::RemoteConfiguration* config =
            m_RemoteConfigService != nullptr ? m_RemoteConfigService->Config() : nullptr;
        // Without a remote configuration the override is 0, and it is still written to every
        // product, which replaces a value from an earlier run.
        const int productIdOverride = config != nullptr ? config->ProductIdOverride : 0;
        for (const auto& product : m_PurchaserProducts)
            product->SetProductIdOverride(productIdOverride);

        auto log = LoggingConfiguration::GetLogger<ZelvanShopProductsService>();
        const bool initialised = m_Purchaser != nullptr && m_Purchaser->IsInitialized();
        log.Info("[IAP-PROG137] Initialize platform={0} systemLang={1} productCount={2} productIdOverride={3} "
                 "isInitialized={4}",
                 Engine::Platform::Device::OperatingSystem(), SystemLanguage(), m_PurchaserProducts.size(),
                 productIdOverride, initialised);
        size_t competitionProducts = 0;
        for (const auto& product : m_PurchaserProducts)
        {
            if (!IsCompetition(*product))
                continue;
            ++competitionProducts;
            log.Info("[IAP-PROG137] Init catalog: competition product asset={0} _ProductId={1} "
                     "effectiveProductId={2} _ProductPrice={3}",
                     product->Name(), product->_ProductId, product->ProductId(), product->_ProductPrice);
        }
        log.Info("[IAP-PROG137] Init catalog: total competition products in PurchaserProducts.asset = {0}",
                 competitionProducts);

        if (m_Purchaser != nullptr)
        {
            // Added before InitializePurchasing, so an event raised from within that call still
            // reaches the handler.
            m_Purchaser->OnStoreInitialised.Add({this, &ZelvanShopProductsService::HandleStoreInitialised});
            m_Purchaser->InitializePurchasing();
            log.Info("[IAP-PROG137] Initialize: InitializePurchasing() called, isInitialized={0}",
                     m_Purchaser->IsInitialized());
        }
        if (m_ConnectivityService != nullptr)
            m_ConnectivityService->Register(this);
        for (const auto& product : m_PurchaserProducts)
            product->OnProductShowImpression.Add({this, &ZelvanShopProductsService::ProductShowed});

        // The list is kept so that DeInitialize reaches exactly the objects initialised here.
        m_Initialised = Initialisables();
        for (Boothstrap::IInitializableContext* initialisable : m_Initialised)
            initialisable->Initialize(context);
    }

    // Mirrors Initialize. The service pointers are cleared at the end because the unsubscribing
    // above still needs them; the refresh records stay until the next Initialize resets them.
    void ZelvanShopProductsService::DeInitialize()
    {
        if (m_Purchaser != nullptr)
            m_Purchaser->OnStoreInitialised.Remove({this, &ZelvanShopProductsService::HandleStoreInitialised});
        if (m_ConnectivityService != nullptr)
            m_ConnectivityService->Unregister(this);
        for (const auto& product : m_PurchaserProducts)
            product->OnProductShowImpression.Remove({this, &ZelvanShopProductsService::ProductShowed});
        for (Boothstrap::IInitializableContext* initialisable : m_Initialised)
            initialisable->DeInitialize();
        m_Initialised.clear();
        m_Purchaser = nullptr;
        m_ConnectivityService = nullptr;
        m_RemoteConfigService = nullptr;
    }

    // Handles an impression in one of three ways: store not ready, mark unavailable and queue; id
    // already refreshed, leave it alone; otherwise load the store data into the product now.
    void ZelvanShopProductsService::ProductShowed(const GameProductEventArgs& args)
    {
        auto log = LoggingConfiguration::GetLogger<ZelvanShopProductsService>();
        auto* product = dynamic_cast<ShopProduct*>(args.Product);
        if (product == nullptr)
        {
            // The null test is needed because typeid on a dereferenced null pointer throws
            // std::bad_typeid.
            const std::string type = args.Product != nullptr ? typeid(*args.Product).name() : "null";
            log.Info("[IAP-PROG137] ProductShowed: product is not ShopProduct (type={0})", type);
            return;
        }
        const bool isCompetition = IsCompetition(*product);
        const std::string productId = product->ProductId();
        if (m_Purchaser == nullptr || !m_Purchaser->IsInitialized())
        {
            log.Warning("[IAP-PROG137] ProductShowed: NOT INITIALIZED yet — calling SetNotAvaliable + queue. "
                        "productId={0} isCompetition={1} placement='{2}'",
                        productId, isCompetition, args.Message);
            product->SetNotAvaliable("ProductShowed");
            // The queue holds plain pointers, so a product has to stay alive until the store event
            // has drained it. Entries are not compared, so a product shown twice while waiting is
            // refreshed twice.
            if (m_RefreshStoreProducts.has_value())
                m_RefreshStoreProducts->push_back(product);
            else
                log.Error("[IAP-PROG137] ProductShowed: m_RefreshStoreProducts is NULL (already drained) — product "
                          "will NOT be refreshed. productId={0}",
                          productId);
            return;
        }
        // The record is kept by effective product id, not by object, and so covers products from
        // both this method and the queue.
        if (std::find(m_RefreshedProducts.begin(), m_RefreshedProducts.end(), productId) != m_RefreshedProducts.end())
        {
            if (isCompetition)
                log.Info("[IAP-PROG137] ProductShowed: already refreshed productId={0} current _ProductPrice='{1}' "
                         "Available={2}",
                         productId, product->_ProductPrice, product->Available);
            return;
        }
        try
        {
            // The store info is fetched for the log alone. Init runs even when it is null and does
            // the actual refresh.
            if (const Engine::Platform::Store::Product* info = m_Purchaser->GetProductInfo(productId))
                log.Info("[IAP-PROG137] ProductShowed: productId={0} isCompetition={1} placement='{2}' available={3} "
                         "priceString='{4}' price={5} currency='{6}' title='{7}'",
                         productId, isCompetition, args.Message, info->availableToPurchase,
                         info->metadata.localizedPriceString, info->metadata.localizedPrice,
                         info->metadata.isoCurrencyCode, info->metadata.localizedTitle);
            else
                log.Error("[IAP-PROG137] ProductShowed: GetProductInfo returned NULL for productId={0} "
                          "isCompetition={1} placement='{2}'",
                          productId, isCompetition, args.Message);
            product->Init(*m_Purchaser);
            log.Info("[IAP-PROG137] ProductShowed: post-Init productId={0} Available={1} _ProductPrice='{2}' "
                     "Price={3} Currency='{4}'",
                     productId, product->Available, product->_ProductPrice, product->Price, product->Currency);
            // Reached only when Init did not throw, so the record holds successful refreshes.
            m_RefreshedProducts.push_back(productId);
        }
        catch (const std::exception& error)
        {
            // Not marked refreshed: the next impression tries again.
            log.Error("[IAP-PROG137] ProductShowed: Failed to refresh productId={0}: {1}", productId, error.what());
        }
    }

    // Writes the store's view of each product to the log and changes nothing. It uses m_Purchaser
    // without a check, so the caller has to make sure that it is set.
    void ZelvanShopProductsService::DumpCatalogue() const
    {
        auto log = LoggingConfiguration::GetLogger<ZelvanShopProductsService>();
        for (const auto& product : m_PurchaserProducts)
        {
            const std::string productId = product->ProductId();
            const Engine::Platform::Store::Product* info = m_Purchaser->GetProductInfo(productId);
            if (info == nullptr)
            {
                log.Error("[IAP-PROG137] CatalogDump: productId={0} GetProductInfo returned NULL (likely not in store "
                          "catalog)",
                          productId);
                continue;
            }
            const auto& meta = info->metadata;
            // Only a product the store sells is worth no warning.
            log.Write(info->availableToPurchase ? Engine::LogLevel::Info : Engine::LogLevel::Warning,
                      "[IAP-PROG137] CatalogDump: productId={0} isCompetition={1} available={2} priceString='{3}' "
                      "price={4} currency='{5}' title='{6}' definitionId='{7}' storeSpecificId='{8}' type={9}",
                      productId, IsCompetition(*product), info->availableToPurchase, meta.localizedPriceString,
                      meta.localizedPrice, meta.isoCurrencyCode, meta.localizedTitle, info->definition.id,
                      info->definition.storeSpecificId, Engine::Platform::Store::ToString(info->definition.type));
        }
        // The number is the size of the product list, including products for which the store
        // returned no info.
        log.Info("[IAP-PROG137] CatalogDump complete: dumped={0}", m_PurchaserProducts.size());
    }

    // Runs when the store reports ready, which can happen while Initialize is still inside
    // InitializePurchasing. It logs the catalogue and then refreshes the products that were shown
    // too early.
    void ZelvanShopProductsService::HandleStoreInitialised()
    {
        if (m_Purchaser == nullptr)
            return;
        auto log = LoggingConfiguration::GetLogger<ZelvanShopProductsService>();
        log.Info("[IAP-PROG137] HandleStoreInitialised fired on {0}. isInitialized={1}",
                 Engine::Platform::Device::OperatingSystem(), m_Purchaser->IsInitialized());
        DumpCatalogue();
        // An empty queue is left in place, so later impressions can still be queued if the store
        // is not ready. The log tells the two cases apart: 0 for an empty queue, null for one
        // already drained.
        if (!m_RefreshStoreProducts.has_value() || m_RefreshStoreProducts->empty())
        {
            log.Info("[IAP-PROG137] HandleStoreInitialised: refresh queue is empty (m_RefreshStoreProducts={0})",
                     m_RefreshStoreProducts.has_value() ? "0" : "null");
            return;
        }
        // Dropped for good before the refreshes: a listener of a refresh may show products again.
        const std::vector<ShopProduct*> queue = std::move(*m_RefreshStoreProducts);
        // Moving the vector out leaves the optional engaged, so the reset is what marks the queue
        // as drained for ProductShowed.
        m_RefreshStoreProducts.reset();
        log.Info("[IAP-PROG137] HandleStoreInitialised: refresh queue has {0} products", queue.size());
        for (ShopProduct* product : queue)
        {
            const std::string productId = product->ProductId();
            try
            {
                product->Init(*m_Purchaser);
                log.Info("[IAP-PROG137] HandleStoreInitialised: post-Init productId={0} Available={1} "
                         "_ProductPrice='{2}' Price={3} Currency='{4}'",
                         productId, product->Available, product->_ProductPrice, product->Price, product->Currency);
                // Records the id, so the next impression of this product stops at the check for
                // refreshed products.
                m_RefreshedProducts.push_back(productId);
            }
            catch (const std::exception& error)
            {
                // One bad product must not keep the rest of the queue at "NaN".
                log.Error("[IAP-PROG137] HandleStoreInitialised: Failed to refresh productId={0}: {1}", productId,
                          error.what());
            }
        }
    }

    // Covers a start without a connection: once it is back, the store is started again, and its
    // ready event arrives through the handler added in Initialize. A store that is already
    // initialised is left alone.
    void ZelvanShopProductsService::StatusChanged(Korvel::Framework::Core::IConnectivityService& connectivity)
    {
        auto log = LoggingConfiguration::GetLogger<ZelvanShopProductsService>();
        const bool initialised = m_Purchaser != nullptr && m_Purchaser->IsInitialized();
        log.Info("[IAP-PROG137] Connectivity StatusChanged isConnected={0} purchaserInitialized={1}",
                 connectivity.IsConnected(), initialised);
        if (connectivity.IsConnected() && m_Purchaser != nullptr && !initialised)
        {
            log.Info("[IAP-PROG137] Connectivity: triggering re-InitializePurchasing()");
            m_Purchaser->InitializePurchasing();
        }
    }

    // Finds products by their configured id, not the overridden one. An unknown id throws, so a
    // returned list has at least one product. The reference points into the service's own lookup
    // and must not outlive the service.
    const ZelvanShopProductsService::Products& ZelvanShopProductsService::GetProduct(const std::string& productId) const
    {
        const auto found = m_ShopProductsLookup.find(productId);
        if (found == m_ShopProductsLookup.end())
            throw std::out_of_range("The shop has no product with the id '" + productId + "'.");
        return found->second;
    }
} // namespace Scripts::Runtime::Shop
