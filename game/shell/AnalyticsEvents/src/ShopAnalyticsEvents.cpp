/*
 * Turns shop activity into analytics events. One event kind answers the shop-opened message with a
 * fixed row of numbered parameters for the offers and products on sale. The other follows a
 * special offer from impression to close, or through purchase start and result, and keeps a saved
 * list of open impressions so that later events carry the id made when the offer was shown. Its
 * handlers find an entry by offer id and placement, or by product id for store purchases, and
 * share a flag that marks a purchase in progress. Initialize restores the list before it
 * subscribes, and DeInitialize undoes the subscriptions.
 */
#include "game/AnalyticsEvents/ShopAnalyticsEvents.h"

#include "engine/reflect/FieldJson.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Settings/Guid.h"
#include "framework/Shop/IGameProduct.h"
#include "framework/Shop/IPurchaser.h"
#include "game/AnalyticsEvents/ChunkedText.h"
#include "game/AnalyticsEvents/DirectAnalyticsEvent.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/Events/ChannelId.h"
#include "game/Shop/IZelvanSpecialOffersAggregator.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <utility>

namespace Scripts::Runtime::AnalyticsEvents
{
    using Analytics::AnalyticsEvent;
    using Analytics::AnalyticsValue;
    using Korvel::Framework::Logging::LoggingConfiguration;
    using Korvel::Framework::Shop::IGameProduct;
    using Korvel::Framework::Shop::SpecialOffers::IMultipleProductsSpecialOffer;
    using Korvel::Framework::Shop::SpecialOffers::ISpecialOffer;

    namespace
    {
        // The largest size_t, which no vector index can reach, so the Find methods can return it
        // in place of an index.
        constexpr size_t NotFound = static_cast<size_t>(-1);

        std::string NewImpressionId()
        {
            return Korvel::Framework::Settings::Guid::NewGuid().ToString();
        }

        // Gives an empty optional for an offer without a product, leaving each caller to choose
        // what to send: a null value, a placeholder or empty text.
        std::optional<std::string> ProductIdOf(ISpecialOffer& offer)
        {
            const IGameProduct* product = offer.GetProduct();
            return product != nullptr ? std::optional<std::string>(product->ProductId()) : std::nullopt;
        }

        // Sends a missing text as an analytics null, which stays distinct from an empty string.
        AnalyticsValue TextOrNull(const std::optional<std::string>& text)
        {
            return text ? AnalyticsValue(*text) : AnalyticsValue(nullptr);
        }

        bool Contains(const std::vector<std::string>& ids, const std::string& id)
        {
            return std::find(ids.begin(), ids.end(), id) != ids.end();
        }
    } // namespace

    // The progress service is fetched before the handler is registered, because OnShopOpened reads
    // it through MaxArenaReached.
    void ShopOpenAnalyticsEvent::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_Progress = context.ServiceLocator().Get<Arena::IBattleProgressService>();
        m_Messages.Add(Events::ChannelId::Shop::SHOP_OPENED, {this, &ShopOpenAnalyticsEvent::OnShopOpened});
    }

    // Falls back to 0 when the progress service was not found, so product ids can still be worked
    // out.
    int32_t ShopOpenAnalyticsEvent::MaxArenaReached() const
    {
        return m_Progress != nullptr ? m_Progress->MaxArenaReached() : 0;
    }

    // An offer with one product becomes that product's analytics id. A multi-product offer becomes
    // its own id followed by the products not yet bought: offer "pack" with analytics ids a, b and
    // c, where b is bought, gives "pack:a,c". With nothing left to buy the text is just "pack".
    std::string ShopOpenAnalyticsEvent::OfferText(ISpecialOffer& offer) const
    {
        auto* multiple = dynamic_cast<IMultipleProductsSpecialOffer*>(&offer);
        if (multiple == nullptr)
        {
            IGameProduct* product = offer.GetProduct();
            // The exception leaves the lambda in OnShopOpened at this slot, so the parameters
            // after it are not added.
            if (product == nullptr)
                throw std::invalid_argument("The offer " + offer.Id() + " has no product.");
            return product->GetAnalyticsProductId(MaxArenaReached());
        }
        std::string text = offer.Id();
        bool first = true;
        for (IGameProduct* product : multiple->OfferProducts())
        {
            if (product == nullptr || Contains(multiple->BoughtProducts(), product->ProductId()))
                continue;
            // The flag is cleared only when a product is really written, so skipped products at
            // the front can't turn the colon into a comma or leave a stray separator.
            text += first ? ":" : ",";
            first = false;
            text += product->GetAnalyticsProductId(MaxArenaReached());
        }
        // Only the first chunk is used, since each offer has a single parameter; whatever
        // ChunkText puts into later chunks is not sent.
        const std::vector<std::string> chunks = ChunkText(text);
        return chunks.empty() ? std::string() : chunks.front();
    }

    // Offers fill the first SpecialOffersMaxCount slots and products the ProductsMaxCount slots
    // after them. Entries beyond those limits are left out, so a product keeps the same slot
    // number however many offers there are.
    void ShopOpenAnalyticsEvent::OnShopOpened(std::vector<ISpecialOffer*> offers, std::vector<IGameProduct*> products)
    {
        Send(
            [&](AnalyticsEvent& analyticsEvent)
            {
                const size_t count = SpecialOffersMaxCount + ProductsMaxCount;
                for (size_t number = 1; number <= count; ++number)
                {
                    // Slot numbers start at 1 and are padded to two digits, so slot 3 ends in
                    // "03". snprintf cuts a name that would not fit in 15 characters plus the
                    // terminator, so a longer prefix needs a larger buffer.
                    char name[16];
                    std::snprintf(name, sizeof name, "%s%02zu", ParamNamePrefix, number);
                    std::string value;
                    if (number <= SpecialOffersMaxCount)
                    {
                        if (number - 1 < offers.size() && offers[number - 1] != nullptr)
                            value = OfferText(*offers[number - 1]);
                    }
                    else
                    {
                        // Maps the slot number back to a zero-based product index: the first slot
                        // after the offers, SpecialOffersMaxCount + 1, gives 0.
                        const size_t index = number - SpecialOffersMaxCount - 1;
                        if (index < products.size() && products[index] != nullptr)
                            value = products[index]->GetAnalyticsProductId(MaxArenaReached());
                    }
                    // Added for empty slots too, with an empty string, so the event has the same
                    // set of parameters whatever is on sale.
                    analyticsEvent.AddParam(name, std::move(value));
                }
            });
    }

    // Each new entry gets a fresh impression id and the product the offer has at this moment;
    // OnPurchaseStarted later updates that product.
    OfferImpressionData::OfferImpressionData(ISpecialOffer& offer, std::string offerSource)
        : ImpressionId(NewImpressionId()), OfferId(offer.Id()), OfferSource(std::move(offerSource)),
          ProductId(ProductIdOf(offer))
    {
    }

    SpecialOfferAnalyticsEvent::SpecialOfferAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider,
                                                           Analytics::IAnalyticsRepository* repository,
                                                           const ParamDefinitions& definitions)
        : AnalyticsEventWithStorageBase(eventProvider, repository, definitions)
    {
    }

    // Also usable after DeInitialize: the list is cleared and read again from storage, and the
    // services are fetched anew. Restoring comes before subscribing, so a handler can't add an
    // entry that the loaded data would then overwrite.
    void SpecialOfferAnalyticsEvent::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_SpecialOffersAggregator = locator.Get<Shop::IZelvanSpecialOffersAggregator>();
        m_BattleProgerss = locator.Get<Arena::IBattleProgressService>();
        m_Purchaser = locator.Get<Korvel::Framework::Shop::IPurchaser>();

        m_ImpressionsStorage = {};
        const std::string stored = Load();
        if (!stored.empty())
        {
            // Unreadable stored data costs only the old impressions: the error is logged and the
            // subscriptions below still take place.
            try
            {
                m_ImpressionsStorage = Engine::Reflect::FieldJson::FromJson<OfferImpressionsData>(stored);
            }
            catch (const std::exception& error)
            {
                LoggingConfiguration::GetLogger<SpecialOfferAnalyticsEvent>().Warning(
                    "The stored offer impressions are unreadable and start empty: {}", error.what());
                m_ImpressionsStorage = {};
            }
        }

        if (m_SpecialOffersAggregator != nullptr)
        {
            m_SpecialOffersAggregator->OnSpecialOfferImpression.Add({this, &SpecialOfferAnalyticsEvent::OnShown});
            m_SpecialOffersAggregator->OnSpecialOfferImpressionClose.Add({this, &SpecialOfferAnalyticsEvent::OnClosed});
            m_SpecialOffersAggregator->OnSpecialOfferPurchase.Add(
                {this, &SpecialOfferAnalyticsEvent::OnPurchaseStarted});
            m_SpecialOffersAggregator->OnSpecialOfferResult.Add({this, &SpecialOfferAnalyticsEvent::OnPurchaseResult});
        }
        // Subscribed apart from the aggregator, so either service may be absent without losing the
        // other's events.
        if (m_Purchaser != nullptr)
            m_Purchaser->OnPurchaseCompleted.Add({this, &SpecialOfferAnalyticsEvent::OnStorePurchase});
    }

    void SpecialOfferAnalyticsEvent::DeInitialize()
    {
        Unsubscribe();
    }

    // Removes the same object and method pairs that Initialize added; a handler added there needs
    // its counterpart here. Clearing both pointers makes a second call do nothing.
    void SpecialOfferAnalyticsEvent::Unsubscribe()
    {
        if (m_SpecialOffersAggregator != nullptr)
        {
            m_SpecialOffersAggregator->OnSpecialOfferImpression.Remove({this, &SpecialOfferAnalyticsEvent::OnShown});
            m_SpecialOffersAggregator->OnSpecialOfferImpressionClose.Remove(
                {this, &SpecialOfferAnalyticsEvent::OnClosed});
            m_SpecialOffersAggregator->OnSpecialOfferPurchase.Remove(
                {this, &SpecialOfferAnalyticsEvent::OnPurchaseStarted});
            m_SpecialOffersAggregator->OnSpecialOfferResult.Remove(
                {this, &SpecialOfferAnalyticsEvent::OnPurchaseResult});
        }
        if (m_Purchaser != nullptr)
            m_Purchaser->OnPurchaseCompleted.Remove({this, &SpecialOfferAnalyticsEvent::OnStorePurchase});
        m_SpecialOffersAggregator = nullptr;
        m_Purchaser = nullptr;
    }

    // Hands out a copy, so the caller's data stays valid when a handler later erases or trims
    // entries.
    std::optional<OfferImpressionData> SpecialOfferAnalyticsEvent::GetOfferImpressionData(
        const ISpecialOffer& offer, const std::string& placement) const
    {
        const size_t index = Find(offer, placement);
        return index != NotFound ? std::optional(m_ImpressionsStorage.Impressions[index]) : std::nullopt;
    }

    std::optional<OfferImpressionData> SpecialOfferAnalyticsEvent::GetOfferImpressionData(
        const std::string& productId) const
    {
        const size_t index = FindByProduct(productId);
        return index != NotFound ? std::optional(m_ImpressionsStorage.Impressions[index]) : std::nullopt;
    }

    // Searches from the newest entry back. The loop tests i before lowering it: three entries are
    // visited as 2, 1, 0, and an empty list is never entered, so the unsigned index can't wrap
    // inside the body.
    size_t SpecialOfferAnalyticsEvent::Find(const ISpecialOffer& offer, const std::string& placement) const
    {
        const auto& impressions = m_ImpressionsStorage.Impressions;
        const std::string offerId = offer.Id();
        for (size_t i = impressions.size(); i-- > 0;)
            if (impressions[i].OfferId == offerId && impressions[i].OfferSource == placement)
                return i;
        return NotFound;
    }

    // If several offers share a product, the one added last wins. An entry without a product never
    // matches, since an empty optional is unequal to any string.
    size_t SpecialOfferAnalyticsEvent::FindByProduct(const std::string& productId) const
    {
        const auto& impressions = m_ImpressionsStorage.Impressions;
        for (size_t i = impressions.size(); i-- > 0;)
            if (impressions[i].ProductId == productId)
                return i;
        return NotFound;
    }

    // The index must come from a successful Find, as NotFound would point outside the vector.
    // Erasing shifts later entries down, so indexes and references taken earlier must not be used
    // afterwards.
    void SpecialOfferAnalyticsEvent::Remove(size_t index)
    {
        auto& impressions = m_ImpressionsStorage.Impressions;
        impressions.erase(impressions.begin() + static_cast<std::ptrdiff_t>(index));
    }

    int32_t SpecialOfferAnalyticsEvent::ArenaId() const
    {
        return m_BattleProgerss != nullptr ? m_BattleProgerss->ArenaRank() : 0;
    }

    // Shared by the shown and closed events, which differ only in name. The impression may refer
    // straight into the stored list, so callers must send before they remove or trim.
    void SpecialOfferAnalyticsEvent::SendImpressionEvent(const char* name, const OfferImpressionData& impression,
                                                         ISpecialOffer& offer)
    {
        SendLogged(
            name,
            [&]
            {
                AnalyticsEvent analyticsEvent = m_EventProvider->Event(name);
                analyticsEvent.AddParam("impression_guid", impression.ImpressionId);
                analyticsEvent.AddParam("offer_id", offer.Id());
                analyticsEvent.AddParam("placement", impression.OfferSource);
                analyticsEvent.AddParam("arena_id", ArenaId());
                if (auto* multiple = dynamic_cast<IMultipleProductsSpecialOffer*>(&offer))
                {
                    const std::vector<IGameProduct*> products = multiple->OfferProducts();
                    // The parameter number follows the product's position in the offer, not a
                    // count of those sent: with the second of three products bought, product_id_1
                    // and product_id_3 are added.
                    for (size_t i = 0; i < products.size(); ++i)
                        if (products[i] != nullptr && !Contains(multiple->BoughtProducts(), products[i]->ProductId()))
                            analyticsEvent.AddParam("product_id_" + std::to_string(i + 1), products[i]->ProductId());
                }
                else
                    analyticsEvent.AddParam("product_id_1", ProductIdOf(offer).value_or(""));
                SetupEventParams(analyticsEvent);
                analyticsEvent.Track();
            });
    }

    // Common body of the conversion and purchase events. A null result drops the "result"
    // parameter altogether, which is how SendConversion uses it.
    void SpecialOfferAnalyticsEvent::SendOfferEvent(const char* name, const std::string& impressionId,
                                                    const std::string& offerId, const std::string& placement,
                                                    const char* result, const AnalyticsValue& productId)
    {
        SendLogged(name,
                   [&]
                   {
                       AnalyticsEvent analyticsEvent = m_EventProvider->Event(name);
                       analyticsEvent.AddParam("impression_guid", impressionId);
                       analyticsEvent.AddParam("offer_id", offerId);
                       analyticsEvent.AddParam("placement", placement);
                       if (result != nullptr)
                           analyticsEvent.AddParam("result", result);
                       analyticsEvent.AddParam("product_id", productId);
                       analyticsEvent.AddParam("arena_id", ArenaId());
                       analyticsEvent.Track();
                   });
    }

    void SpecialOfferAnalyticsEvent::SendConversion(const std::string& impressionId, const std::string& offerId,
                                                    const std::string& placement, const AnalyticsValue& productId)
    {
        SendOfferEvent("offer_conversion", impressionId, offerId, placement, nullptr, productId);
    }

    void SpecialOfferAnalyticsEvent::SendPurchase(const std::string& impressionId, const std::string& offerId,
                                                  const std::string& placement, const char* result,
                                                  const AnalyticsValue& productId)
    {
        SendOfferEvent("offer_purchase", impressionId, offerId, placement, result, productId);
    }

    // Showing the same offer again in the same placement reuses its entry under a new impression
    // id, so the list holds one entry per pair and later events refer to the latest showing.
    void SpecialOfferAnalyticsEvent::OnShown(ISpecialOffer& offer, const std::string& placement)
    {
        auto& impressions = m_ImpressionsStorage.Impressions;
        size_t index = Find(offer, placement);
        if (index != NotFound)
            impressions[index].ImpressionId = NewImpressionId();
        else
        {
            impressions.emplace_back(offer, placement);
            index = impressions.size() - 1;
        }
        // Sent before saving because SaveImpressions may erase entries from the front, after which
        // index could point to another impression.
        SendImpressionEvent("offer_impression", impressions[index], offer);
        SaveImpressions();
    }

    void SpecialOfferAnalyticsEvent::OnClosed(ISpecialOffer& offer, const std::string& placement)
    {
        // A close during a purchase is ignored, which keeps the entry for OnPurchaseResult to
        // report and remove.
        if (m_PurchaseInProgress)
            return;
        const size_t index = Find(offer, placement);
        if (index == NotFound)
            return;
        SendImpressionEvent("offer_impression_close", m_ImpressionsStorage.Impressions[index], offer);
        Remove(index);
        SaveImpressions();
    }

    void SpecialOfferAnalyticsEvent::OnPurchaseStarted(ISpecialOffer& offer, const std::string& placement)
    {
        // Set even when no impression is found, as the close and store handlers must hold back for
        // this purchase too.
        m_PurchaseInProgress = true;
        const size_t index = Find(offer, placement);
        if (index == NotFound)
        {
            SendConversion(NoImpression, offer.Id(), placement, ProductIdOf(offer).value_or(NoProduct));
            return;
        }
        OfferImpressionData& impression = m_ImpressionsStorage.Impressions[index];
        // The product is read again at purchase time and saved, because OnPurchaseResult sends it
        // and OnStorePurchase searches by it, possibly after a restart.
        impression.ProductId = ProductIdOf(offer);
        SendConversion(impression.ImpressionId, offer.Id(), impression.OfferSource, TextOrNull(impression.ProductId));
        SaveImpressions();
    }

    // Ends what OnPurchaseStarted began. A "buy" is sent only on success, but a known impression
    // is dropped either way, so a close that arrives later finds nothing and sends nothing.
    void SpecialOfferAnalyticsEvent::OnPurchaseResult(ISpecialOffer& offer, bool bought, const std::string& placement)
    {
        // Cleared before the early return, otherwise a purchase without an impression would keep
        // closes and store purchases blocked.
        m_PurchaseInProgress = false;
        const size_t index = Find(offer, placement);
        if (index == NotFound)
        {
            if (bought)
                SendPurchase(NoImpression, offer.Id(), placement, "buy", ProductIdOf(offer).value_or(NoProduct));
            return;
        }
        const OfferImpressionData impression = m_ImpressionsStorage.Impressions[index];
        if (bought)
            SendPurchase(impression.ImpressionId, offer.Id(), impression.OfferSource, "buy",
                         TextOrNull(impression.ProductId));
        Remove(index);
        SaveImpressions();
    }

    // Catches store purchases that complete outside the normal flow. If the game stops after
    // OnPurchaseStarted saved an entry for product "gems", and the store reports "gems" in the
    // next run, the restored entry supplies the impression id for a "delayed buy".
    void SpecialOfferAnalyticsEvent::OnStorePurchase(const Engine::Platform::Store::Product& product,
                                                     const std::string&)
    {
        // During a running purchase OnPurchaseResult does the reporting; going on here would send
        // a second event and remove the entry it needs.
        if (m_PurchaseInProgress)
            return;
        const size_t index = FindByProduct(product.definition.id);
        if (index == NotFound)
            return;
        const OfferImpressionData impression = m_ImpressionsStorage.Impressions[index];
        SendPurchase(impression.ImpressionId, impression.OfferId, impression.OfferSource, "delayed buy",
                     TextOrNull(impression.ProductId));
        Remove(index);
        SaveImpressions();
    }

    // Trims the oldest entries first: with two more than MaxStoredImpressions, the first two go.
    // The trim also changes the list in memory, so indexes found before this call may no longer
    // fit.
    void SpecialOfferAnalyticsEvent::SaveImpressions()
    {
        auto& impressions = m_ImpressionsStorage.Impressions;
        if (impressions.size() > MaxStoredImpressions)
            impressions.erase(impressions.begin(),
                              impressions.end() - static_cast<std::ptrdiff_t>(MaxStoredImpressions));
        Save(Engine::Reflect::FieldJson::ToJson(m_ImpressionsStorage));
        // Save above only hands over the text; the repository is then asked to save as well, if
        // there is one.
        if (m_Repository != nullptr)
            m_Repository->Save();
    }
} // namespace Scripts::Runtime::AnalyticsEvents
