/*
 * Connects the shop's products with the platform store. InitializePurchasing registers the
 * catalogue and hands this purchaser to the store as its listener; OnInitialized then keeps the
 * controller and extensions in statics, and no store purchase starts before that. A buy passes
 * through ProcessBuyRequest, which holds a single pending request: product id, action and task
 * source. ProcessPurchase runs the action when the store reports that product, and lets any other
 * product grant itself. A matching report, a failure, a newer request or the destructor ends the
 * waiting task.
 */
#include "framework/Shop/StandardPurchaser.h"

#include "engine/async/Awaiters.h"
#include "engine/runtime/Time.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <utility>

using Korvel::Framework::Logging::LoggingConfiguration;
namespace Store = Engine::Platform::Store;

namespace Korvel::Framework::Shop
{
    namespace
    {
        // A case-sensitive substring search. It only steers logging and counts, not what is
        // registered or bought.
        bool IsCompetition(const std::string& id)
        {
            return id.find("competition") != std::string::npos;
        }
    } // namespace

    StandardPurchasingModule& StandardPurchasingModule::Instance()
    {
        static StandardPurchasingModule module;
        return module;
    }

    // Handed out by reference so that other methods can assign through it. The pointer is shared
    // by all purchasers: one created after OnInitialized counts as initialized from the start.
    Store::IStoreController*& StandardPurchaser::StoreController()
    {
        static Store::IStoreController* controller = nullptr;
        return controller;
    }

    Store::IExtensionProvider*& StandardPurchaser::StoreExtensionProvider()
    {
        static Store::IExtensionProvider* extensions = nullptr;
        return extensions;
    }

    // Forgets the two handles and nothing else; a pending request stays as it is. Afterwards
    // InitializePurchasing no longer skips its work.
    void StandardPurchaser::ResetStatics()
    {
        StoreController() = nullptr;
        StoreExtensionProvider() = nullptr;
    }

    // The module is kept as a plain pointer, so it must still exist when InitializePurchasing
    // runs.
    StandardPurchaser::StandardPurchaser(StandardPurchasingModule& module,
                                         std::vector<std::shared_ptr<ShopProduct>> products)
        : m_Products(std::move(products)), m_PurchasingModule(&module)
    {
    }

    StandardPurchaser::~StandardPurchaser()
    {
        // A buyer still waiting hears that nothing was bought.
        m_PurchaseEnded.TrySetResult(false);
    }

    bool StandardPurchaser::IsInitialized() const
    {
        return StoreController() != nullptr && StoreExtensionProvider() != nullptr;
    }

    void StandardPurchaser::InitializePurchasing()
    {
        auto log = LoggingConfiguration::GetLogger<StandardPurchaser>();
        if (IsInitialized())
        {
            log.Info("[IAP-PROG137] StandardPurchaser.InitializePurchasing: already initialized, skipping");
            return;
        }
        Store::ConfigurationBuilder builder = m_PurchasingModule->CreateBuilder();
        int competitions = 0;
        for (const auto& product : m_Products)
        {
            // Registers the effective id: "gems_1" with override 2 goes to the store as
            // "gp2_gems_1", and later lookups have to use that form. The competition check reads
            // the plain _ProductId instead.
            builder.AddProduct(product->ProductId(), product->_ProductType);
            if (IsCompetition(product->_ProductId))
            {
                ++competitions;
                log.Info("[IAP-PROG137] StandardPurchaser.AddProduct (competition) productId={0} type={1}",
                         product->ProductId(), Store::ToString(product->_ProductType));
            }
        }
        log.Info("[IAP-PROG137] StandardPurchaser.InitializePurchasing platform={0} products={1} "
                 "competitionProducts={2}",
                 Store::Platform(), m_Products.size(), competitions);
        // Comes last because the builder must already hold the whole catalogue. The answer arrives
        // through OnInitialized or OnInitializeFailed.
        Store::Initialize(*this, builder);
    }

    void StandardPurchaser::OnInitialized(Store::IStoreController& controller, Store::IExtensionProvider& extensions)
    {
        auto log = LoggingConfiguration::GetLogger<StandardPurchaser>();
        const auto& all = controller.All();
        log.Info("[IAP-PROG137] StandardPurchaser.OnInitialized on {0}: controller.products.all.Length={1}",
                 Store::Platform(), all.size());
        // Set before OnStoreInitialised is raised, so that its listeners can already look up
        // products and buy.
        StoreController() = &controller;
        StoreExtensionProvider() = &extensions;
        // An empty catalogue skips only the report; the event below is still raised.
        if (!all.empty())
        {
            int unavailable = 0;
            int competitionUnavailable = 0;
            for (const Store::Product& product : all)
            {
                const bool competition = IsCompetition(product.definition.id);
                if (!product.availableToPurchase)
                {
                    ++unavailable;
                    if (competition)
                        ++competitionUnavailable;
                    log.Warning("[IAP-PROG137] OnInitialized UNAVAILABLE: definitionId='{0}' storeSpecificId='{1}' "
                                "type={2} isCompetition={3} priceString='{4}'",
                                product.definition.id, product.definition.storeSpecificId,
                                Store::ToString(product.definition.type), competition,
                                product.metadata.localizedPriceString);
                }
                else if (competition)
                {
                    log.Info("[IAP-PROG137] OnInitialized AVAILABLE (competition): definitionId='{0}' "
                             "storeSpecificId='{1}' priceString='{2}' price={3} currency='{4}'",
                             product.definition.id, product.definition.storeSpecificId,
                             product.metadata.localizedPriceString, product.metadata.localizedPrice,
                             product.metadata.isoCurrencyCode);
                }
            }
            log.Info("[IAP-PROG137] OnInitialized summary: total={0} unavailable={1} competitionUnavailable={2}",
                     all.size(), unavailable, competitionUnavailable);
        }
        OnStoreInitialised.Invoke();
    }

    // The store handles are not touched: after a failed first attempt IsInitialized stays false,
    // and InitializePurchasing can be called again.
    void StandardPurchaser::OnInitializeFailed(Store::InitializationFailureReason reason,
                                               std::optional<std::string> message)
    {
        auto log = LoggingConfiguration::GetLogger<StandardPurchaser>();
        if (message.has_value())
            log.Error("[IAP-PROG137] StandardPurchaser.OnInitializeFailed reason={0} message='{1}' platform={2} — "
                      "setting ALL {3} products NotAvaliable",
                      Store::ToString(reason), *message, Store::Platform(), m_Products.size());
        else
            log.Error("[IAP-PROG137] StandardPurchaser.OnInitializeFailed (no message) reason={0} platform={1} — "
                      "setting ALL {2} products NotAvaliable",
                      Store::ToString(reason), Store::Platform(), m_Products.size());
        for (const auto& product : m_Products)
            product->SetNotAvaliable("StandardPurchaser.OnInitializeFailed");
    }

    const Store::Product* StandardPurchaser::GetProductInfo(const std::string& productId) const
    {
        if (!IsInitialized())
            return nullptr;
        return StoreController()->WithID(productId);
    }

    // The first match wins, and the effective id is compared: a plain "gems_1" finds nothing once
    // that product has an override of 1 or more.
    ShopProduct* StandardPurchaser::GetProduct(const std::string& productId) const
    {
        for (const auto& product : m_Products)
            if (product->ProductId() == productId)
                return product.get();
        return nullptr;
    }

    // An unknown id throws, whereas a store that is not ready makes BuyProduct return in silence.
    void StandardPurchaser::BuyProductID(const std::string& productId)
    {
        ShopProduct* product = GetProduct(productId);
        if (product == nullptr)
            throw std::invalid_argument("No product '" + productId + "' is in the purchaser's catalogue.");
        BuyProduct(*product);
    }

    void StandardPurchaser::BuyProduct(ShopProduct& product)
    {
        if (DebugMode)
        {
            product.ProcessPurchase();
            return;
        }
        if (!IsInitialized())
            return;
        // The action holds a plain pointer, so the product must live until the store has answered
        // or the request is dropped.
        ShopProduct* target = &product;
        // The product grants itself; nobody waits for the end.
        (void)ProcessBuyRequest(product, [target] { return target->ProcessPurchase(); });
    }

    // True tells the caller to grant the product, false that nothing was bought. Debug mode
    // answers true without the store and, unlike BuyProduct, does not call ProcessPurchase.
    Engine::Task<bool> StandardPurchaser::BuyProductAsync(ShopProduct& product)
    {
        if (DebugMode)
            co_return true;
        if (!IsInitialized())
            co_return false;
        const int64_t began = Engine::Time::FrameCount();
        // The caller grants the product itself: the action only has to run.
        const Engine::Task<bool> ended = ProcessBuyRequest(product, [] { return true; });
        // Already ended means that the request was refused or that the store answered inside
        // InitiatePurchase. Neither case waits for another update.
        if (ended.IsCompleted())
            co_return ended.Result();
        const bool bought = co_await ended;
        // Nothing of the purchaser is read from here on: it may be gone.
        co_await Engine::NextUpdateAfter(began);
        co_return bought;
    }

    // The checks come before ClearPending, so a refused request gets a finished false task and
    // leaves an earlier pending request alone.
    Engine::Task<bool> StandardPurchaser::ProcessBuyRequest(ShopProduct& product, std::function<bool()> onBought)
    {
        const Store::Product* info = GetProductInfo(product.ProductId());
        // A request the store never gets is never confirmed: its action must not wait for a later
        // report of the product, which would take the purchase as granted.
        if (info == nullptr || !info->availableToPurchase)
            return Engine::Task<bool>::FromResult(false);
        // A request still pending loses its action to this one, so it can no longer be bought.
        ClearPending().TrySetResult(false);
        m_OnProductBoughtAction = std::move(onBought);
        m_PendingProductId = product.ProductId();
        // Taken before the store is called: if the store answers inside InitiatePurchase,
        // ClearPending swaps in a new source, and a task fetched after that would not hear the
        // answer.
        const Engine::Task<bool> ended = m_PurchaseEnded.GetTask();
        LoggingConfiguration::GetLogger<StandardPurchaser>().Info("Purchasing product asychronously: '{}'",
                                                                  info->definition.id);
        // Also set before the call. Set afterwards, it would overwrite the reset done by an
        // immediate answer and stay true.
        m_PurchaseInProgress = true;
        StoreController()->InitiatePurchase(*info);
        return ended;
    }

    // Resets the pending request, puts a fresh source in place and returns the old one. The caller
    // has to complete it, or its waiter never resumes. As the state is clean by then, a request
    // begun in reaction is not wiped.
    Engine::TaskCompletionSource<bool> StandardPurchaser::ClearPending()
    {
        m_OnProductBoughtAction = nullptr;
        m_PendingProductId.clear();
        m_PurchaseInProgress = false;
        return std::exchange(m_PurchaseEnded, {});
    }

    // Answers Complete only when the action or the owning product returned true. A refused grant,
    // an id outside the catalogue and an exception all answer Pending.
    Store::PurchaseProcessingResult StandardPurchaser::ProcessPurchase(const Store::Product& product)
    {
        const bool forPending = m_OnProductBoughtAction && product.definition.id == m_PendingProductId;
        // Told once the pending action has run, or that it never will.
        Engine::TaskCompletionSource<bool> ended;
        try
        {
            // Listeners hear of the purchase before anything is granted, and also when the grant
            // then fails or no product owns the id.
            OnPurchaseCompleted.Invoke(product, product.transactionID);
            bool granted = false;
            // Only the purchase the pending action was made for runs it; any other report (one an
            // earlier run left, say) is granted by its own product and leaves the pending one waiting.
            if (forPending)
            {
                // Moved out first because ClearPending empties the member. With the state cleared
                // before the action runs, the action may itself start another purchase.
                std::function<bool()> action = std::move(m_OnProductBoughtAction);
                ended = ClearPending();
                granted = action();
                // The waiter hears true even when the action returned false; that value only
                // decides the answer to the store.
                ended.TrySetResult(true);
            }
            else if (ShopProduct* owner = GetProduct(product.definition.id))
            {
                granted = owner->ProcessPurchase();
            }
            return granted ? Store::PurchaseProcessingResult::Complete : Store::PurchaseProcessingResult::Pending;
        }
        catch (const std::exception& error)
        {
            // If a listener threw above, the request is still pending and ends here. If the action
            // threw, the request was already cleared and its waiter hangs on the local source,
            // which the next statement ends.
            if (forPending)
                ClearPending().TrySetResult(false);
            ended.TrySetResult(false);
            LoggingConfiguration::GetLogger<StandardPurchaser>().Error("Purchase failed with exception {}",
                                                                       error.what());
            return Store::PurchaseProcessingResult::Pending;
        }
    }

    void StandardPurchaser::OnPurchaseFailed(const Store::Product& product, Store::PurchaseFailureReason reason)
    {
        LoggingConfiguration::GetLogger<StandardPurchaser>().Info(
            "[IAP-PROG137] StandardPurchaser.OnPurchaseFailed productId={0} reason={1}", product.definition.id,
            Store::ToString(reason));
        // The failed purchase's action goes with it, so a later report cannot run it.
        ClearPending().TrySetResult(false);
    }
} // namespace Korvel::Framework::Shop
