/*
 * Runs the shop's special offer systems on top of the base aggregator: it passes start-up and
 * shutdown on to the schedulers held as system settings, relays impressions and purchases to
 * listeners, and finds or adds offers by id or type. Initialize comes first, since it fetches the
 * game state service used later; OnStart then lets the base start and lines the saved times up
 * with the systems. Those times are kept by position, so a key list parallel to m_OfferSystems
 * tells whose they are. The game's own schedulers are searched by their id lists, other settings
 * by the offers they hold.
 */
#include "game/Shop/ZelvanSpecialOffersAggregator.h"

#include "engine/core/MathCs.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Data/IGameStateDataService.h"
#include "game/Shop/IZelvanSpecialOffersScheduler.h"

#include <algorithm>
#include <cctype>
#include <typeinfo>

namespace Scripts::Runtime::Shop
{
    using Korvel::Framework::Logging::LoggingConfiguration;
    using Offers::ISpecialOffer;
    using Offers::SpecialOfferList;

    namespace
    {
        using Initializable = Korvel::Framework::Core::IInitializable<Boothstrap::IZelvanGameContext>;

        std::string Lower(std::string text)
        {
            // std::tolower is undefined for negative values other than EOF, and a plain char may
            // be negative, so the character goes in as unsigned char.
            std::transform(text.begin(), text.end(), text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            return text;
        }

        // A list of keys as one text, a key a line (keys are addresses and slot names).
        std::string JoinKeys(const std::vector<std::string>& keys)
        {
            // The last key ends with a newline too, which SplitKeys relies on to return the same
            // list. A key that held a newline would come back as two.
            std::string text;
            for (const auto& key : keys)
                text += key + "\n";
            return text;
        }

        // Reads what JoinKeys wrote. Text after the last newline is dropped, and an empty text
        // gives an empty list.
        std::vector<std::string> SplitKeys(const std::string& text)
        {
            std::vector<std::string> keys;
            size_t start = 0;
            for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start))
            {
                keys.push_back(text.substr(start, end - start));
                start = end + 1;
            }
            return keys;
        }

        // True if at least one of ids is in offerIds; with either list empty the answer is false.
        bool NamesAny(const std::vector<std::string>& offerIds, const std::vector<std::string>& ids)
        {
            return std::any_of(ids.begin(), ids.end(),
                               [&](const std::string& id)
                               { return std::find(offerIds.begin(), offerIds.end(), id) != offerIds.end(); });
        }
    } // namespace

    void ZelvanSpecialOffersAggregator::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        SpecialOffersAggregator::Initialize(context);
        m_GameStateData = context.ServiceLocator().Get<Data::IGameStateDataService>();
        // A cast of null gives null, so a system without settings, or with settings that take no
        // context, is passed over.
        for (const auto& system : m_OfferSystems)
            if (auto* scheduler = dynamic_cast<Initializable*>(system.Settings.get()))
                scheduler->Initialize(context);
    }

    void ZelvanSpecialOffersAggregator::DeInitialize()
    {
        // Listeners go first, so nothing the schedulers do while shutting down reaches them
        // through these four events. The base closes last, the reverse of Initialize, where it
        // opens first.
        OnSpecialOfferImpression.Clear();
        OnSpecialOfferImpressionClose.Clear();
        OnSpecialOfferPurchase.Clear();
        OnSpecialOfferResult.Clear();
        for (const auto& system : m_OfferSystems)
            if (auto* scheduler = dynamic_cast<Initializable*>(system.Settings.get()))
                scheduler->DeInitialize();
        SpecialOffersAggregator::DeInitialize();
    }

    // The schedulers' own records first: they are read before any offer is restored or asked for.
    void ZelvanSpecialOffersAggregator::OnStart()
    {
        for (const auto& system : m_OfferSystems)
            if (auto* scheduler = dynamic_cast<Korvel::Framework::Core::IStarteable*>(system.Settings.get()))
                scheduler->OnStart();
        SpecialOffersAggregator::OnStart();
        // Has to follow the base start: it rearranges the times that the load has put into the
        // systems by position.
        MatchSavedTimesToSystems();
    }

    // Takes one key for each system, in the order of m_OfferSystems, and the order to assume for a
    // save that has none stored. OnStart reads both, so they must be set before it.
    void ZelvanSpecialOffersAggregator::SetSystemKeys(std::vector<std::string> keys,
                                                      std::vector<std::string> unkeptOrder)
    {
        m_SystemKeys = std::move(keys);
        m_UnkeptOrder = std::move(unkeptOrder);
    }

    void ZelvanSpecialOffersAggregator::AddOfferSystem(std::shared_ptr<Offers::ISpecialOffersSetting> settingsToAdd,
                                                       Engine::DateTime lastOfferAdded, std::string key)
    {
        // Without keys for the systems before it, its own would not line up with them.
        if (!m_SystemKeys.empty() && m_SystemKeys.size() == m_OfferSystems.size())
            m_SystemKeys.push_back(std::move(key));
        SpecialOffersAggregator::AddOfferSystem(std::move(settingsToAdd), lastOfferAdded);
    }

    // Moves saved times to the systems they belong to when the list of systems has changed since
    // the save. With saved order a, b, c holding times 1, 2, 3 and present order b, a, d, system b
    // gets 2, a gets 1, and d, which has no saved entry, gets the time of the last offer shown.
    void ZelvanSpecialOffersAggregator::MatchSavedTimesToSystems()
    {
        // Keys that do not pair one to one with the systems cannot say whose time is whose, so
        // nothing is changed or stored.
        if (m_SystemKeys.size() != m_OfferSystems.size() || m_GameStateData == nullptr)
            return;
        const std::string order = JoinKeys(m_SystemKeys);
        std::string savedOrder;
        const bool kept = m_GameStateData->TryGetValue(SystemOrderKey, savedOrder);
        if (kept && savedOrder == order)
            return;
        // A first start has no saved times: each system keeps its own first-offer time.
        const bool saved = m_PersistenceManager->IsLoaded<Record>(*this);
        if (saved)
        {
            // A save without a stored order is read by the one given to SetSystemKeys.
            const std::vector<std::string> savedKeys = kept ? SplitKeys(savedOrder) : m_UnkeptOrder;
            // The load gave each system the time at its place in the saved list.
            std::vector<Engine::DateTime> byPosition;
            // The times are copied out before the first is replaced: the loop below writes to the
            // same systems, and a swap of two would otherwise lose one.
            for (const auto& system : m_OfferSystems)
                byPosition.push_back(system.LastOfferAdded());
            // A saved entry is used once, so two systems sharing a key take the first and the
            // second matching time in turn.
            std::vector<bool> taken(savedKeys.size(), false);
            for (size_t index = 0; index < m_OfferSystems.size(); ++index)
            {
                // A system new since the save starts from the last offer shown, like a system
                // past the end of a shorter saved list.
                Engine::DateTime time = m_LastOfferAdded.DateTime();
                for (size_t position = 0; position < savedKeys.size(); ++position)
                {
                    if (taken[position] || savedKeys[position] != m_SystemKeys[index])
                        continue;
                    taken[position] = true;
                    // The saved list may be longer than the present one, while byPosition holds
                    // one time per present system. With a, b, c saved and just c left, c is found
                    // at position 2 of a single time, so it keeps the last offer's time.
                    if (position < byPosition.size())
                        time = byPosition[position];
                    break;
                }
                m_OfferSystems[index].SetLastOfferAdded(time);
            }
        }
        // The keys and the record saved with them are written in the same frame.
        m_GameStateData->SetValue(SystemOrderKey, order);
        // The record must be rewritten in the new order along with the keys. Otherwise the next
        // start would find the order unchanged and leave the times at their old positions.
        if (saved)
            Save();
    }

    void ZelvanSpecialOffersAggregator::OnUpdate()
    {
        const float time = m_TimeService->Time();
        if (time >= static_cast<float>(m_NextUpdate))
        {
            // The full update runs about every five seconds, counted from the whole second below:
            // after one at 12.7 the next is due at 17. Calls in between refresh the offer times
            // alone.
            m_NextUpdate = Engine::MathCs::FloorToInt(time) + 5;
            SpecialOffersAggregator::OnUpdate();
            return;
        }
        UpdateOfferTimes();
    }

    // The base shows the offer first, then its products are shown, and the impression event comes
    // last, so listeners hear of it once the products have been shown with the same placement.
    void ZelvanSpecialOffersAggregator::Show(ISpecialOffer& offer, const std::string& placement)
    {
        const std::string id = offer.Id();
        // The competition flag is a text match on the lowercased id and goes into the log alone;
        // it does not change what is shown.
        LoggingConfiguration::GetLogger<ZelvanSpecialOffersAggregator>().Debug(
            "[IAP-PROG137] Aggregator.Show offerId={} placement='{}' isCompetition={} type={}", id, placement,
            Lower(id).find("competition") != std::string::npos ? "True" : "False",
            Engine::DemangledName(typeid(offer)));
        SpecialOffersAggregator::Show(offer);
        // Tested before the single-product case, so an offer of both kinds shows its list and not
        // its one product again.
        if (auto* multiple = dynamic_cast<Offers::IMultipleProductsSpecialOffer*>(&offer))
        {
            const auto products = multiple->OfferProducts();
            LoggingConfiguration::GetLogger<ZelvanSpecialOffersAggregator>().Debug(
                "[IAP-PROG137] Aggregator.Show: multiOffer with {} products", products.size());
            for (Korvel::Framework::Shop::IGameProduct* product : products)
            {
                LoggingConfiguration::GetLogger<ZelvanSpecialOffersAggregator>().Debug(
                    "[IAP-PROG137] Aggregator.Show:   - calling ShowProduct productId={} priceString='{}'",
                    product->ProductId(), product->PriceString());
                product->ShowProduct(placement);
            }
        }
        else if (auto* single = dynamic_cast<Offers::ISingleProductSpecialOffer*>(&offer))
        {
            // An offer without a product shows none but still raises the impression below.
            if (Korvel::Framework::Shop::GameProduct* product = single->OfferProduct())
            {
                LoggingConfiguration::GetLogger<ZelvanSpecialOffersAggregator>().Debug(
                    "[IAP-PROG137] Aggregator.Show: singleOffer productId={} priceString='{}'", product->ProductId(),
                    product->PriceString());
                product->ShowProduct(placement);
            }
        }
        OnSpecialOfferImpression.Invoke(offer, placement);
    }

    void ZelvanSpecialOffersAggregator::Hide(ISpecialOffer& offer, const std::string& placement)
    {
        OnSpecialOfferImpressionClose.Invoke(offer, placement);
    }

    // Raises the event and changes no state here; the offer is marked as bought in
    // PurchaseCompleted, once the result is known.
    void ZelvanSpecialOffersAggregator::Purchase(ISpecialOffer& offer, const std::string& placement)
    {
        OnSpecialOfferPurchase.Invoke(offer, placement);
    }

    void ZelvanSpecialOffersAggregator::PurchaseCompleted(const std::shared_ptr<ISpecialOffer>& offer, bool successful,
                                                          const std::string& placement)
    {
        if (offer == nullptr)
            return;
        // The purchase is booked before the event, so listeners that look at the state find the
        // offer bought. A failed purchase books nothing but is still reported.
        if (successful)
            OfferBought(offer);
        OnSpecialOfferResult.Invoke(*offer, successful, placement);
    }

    void ZelvanSpecialOffersAggregator::OfferBought(const std::shared_ptr<ISpecialOffer>& offer)
    {
        SpecialOffersAggregator::OfferBought(offer);
        // The value marks the id as bought and does not count: a second purchase writes the same
        // 1.
        if (offer != nullptr && m_GameStateData != nullptr)
            m_GameStateData->SetValue(PurchasedKeyPrefix + offer->Id(), int32_t{1});
    }

    // Collects the offers with the given ids in system order. Results are appended as they come,
    // so an offer that two systems return appears twice.
    SpecialOfferList ZelvanSpecialOffersAggregator::GetLoadedOffers(const std::vector<std::string>& ids)
    {
        SpecialOfferList offers;
        if (ids.empty())
            return offers;
        for (const auto& system : m_OfferSystems)
        {
            if (system.Settings == nullptr)
                continue;
            // The game's own scheduler can tell from its id list that it has none of these and is
            // then not asked. Other settings cannot be ruled out this way, so GetOffers is called
            // on them.
            if (auto* ours = dynamic_cast<SpecialOffers::IZelvanSpecialOffersScheduler*>(system.Settings.get());
                ours != nullptr && !NamesAny(ours->OfferIds(), ids))
                continue;
            SpecialOfferList found = system.Settings->GetOffers(ids);
            offers.insert(offers.end(), found.begin(), found.end());
        }
        return offers;
    }

    void ZelvanSpecialOffersAggregator::OnSpecialOfferAdded(const std::shared_ptr<ISpecialOffer>& offer)
    {
        LoggingConfiguration::GetLogger<ZelvanSpecialOffersAggregator>().Info(
            "[SpecialOffers] Offer '{}' added; {} active.", offer->Id(), m_ActiveOffers.size());
        SpecialOffersAggregator::OnSpecialOfferAdded(offer);
    }

    // A null offer ends here, so callers can pass on what a system gave them without a test.
    void ZelvanSpecialOffersAggregator::AddThrough(size_t systemIndex, std::shared_ptr<ISpecialOffer> offer)
    {
        if (offer != nullptr)
            AddOffer(std::move(offer), systemIndex);
    }

    void ZelvanSpecialOffersAggregator::AddOffer(Offers::OfferType type)
    {
        // The type's number doubles as the index of its system, so the systems for the three types
        // accepted below must stand at the places the enum gives them.
        const auto index = static_cast<size_t>(type);
        if (type != Offers::OfferType::Arena && type != Offers::OfferType::Multiple &&
            type != Offers::OfferType::Payment)
            return;
        if (index >= m_OfferSystems.size() || m_OfferSystems[index].Settings == nullptr)
            return;
        AddThrough(index, m_OfferSystems[index].Settings->GetNewOffer(GetActive()));
    }

    void ZelvanSpecialOffersAggregator::AddOffer(const std::string& offerId)
    {
        for (size_t index = 0; index < m_OfferSystems.size(); ++index)
        {
            const auto& settings = m_OfferSystems[index].Settings;
            if (settings == nullptr)
                continue;
            const auto* ours = dynamic_cast<const SpecialOffers::IZelvanSpecialOffersScheduler*>(settings.get());
            const SpecialOfferList offers = settings->Offers();
            // The game's own schedulers answer from OfferIds, which may name an offer that
            // Offers() does not return; other settings answer from the offers themselves, with
            // null entries skipped.
            const bool holds = ours != nullptr ? NamesAny(ours->OfferIds(), {offerId})
                                               : std::any_of(offers.begin(), offers.end(),
                                                             [&](const auto& offer)
                                                             { return offer != nullptr && offer->Id() == offerId; });
            if (!holds)
                continue;
            const auto found =
                std::find_if(offers.begin(), offers.end(),
                             [&](const auto& offer) { return offer != nullptr && offer->Id() == offerId; });
            if (found != offers.end())
                AddThrough(index, *found);
            // The first system that holds the id ends the search, even when its offer was not
            // found and nothing was added.
            return;
        }
    }

    // Gives each id once, in the order first met. The linear search keeps that order, which a
    // sorted set would lose.
    std::vector<std::string> ZelvanSpecialOffersAggregator::ListAllOfferIds()
    {
        std::vector<std::string> ids;
        auto add = [&](const std::string& id)
        {
            if (std::find(ids.begin(), ids.end(), id) == ids.end())
                ids.push_back(id);
        };
        for (const auto& system : m_OfferSystems)
        {
            if (system.Settings == nullptr)
                continue;
            if (const auto* ours =
                    dynamic_cast<const SpecialOffers::IZelvanSpecialOffersScheduler*>(system.Settings.get()))
            {
                for (const std::string& id : ours->OfferIds())
                    add(id);
                continue;
            }
            for (const auto& offer : system.Settings->Offers())
                if (offer != nullptr)
                    add(offer->Id());
        }
        return ids;
    }
} // namespace Scripts::Runtime::Shop
