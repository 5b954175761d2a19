/*
 * Decides when event-driven special offers appear and which one is picked. Most schedulers here
 * follow one path: a message or service event records a request in a member, OnShouldAddOffer
 * tests that request against limits and saved data, and OnGetNewOffer or the setting turns it into
 * an offer. The faction restriction scheduler differs, since it polls the adventure service
 * instead of waiting for an event. Subscriptions made on initialization are undone on
 * deinitialization with the same channel and handler. The settings hold the offer tables, and the
 * function at the end registers the types by name.
 */
#include "game/EventSpecialOffers/EventSpecialOfferSchedulers.h"

#include "engine/assets/DataAssetTypes.h"
#include "engine/core/Random.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Core/IInitializable.h"
#include "framework/Core/ITimeService.h"
#include "framework/Core/Messages.h"
#include "framework/SpecialOffers/ISpecialOffer.h"
#include "game/Adventure/IAdventureService.h"
#include "game/Dungeons/IDungeonEvents.h"
#include "game/Events/ChannelId.h"
#include "game/Events/PremiumGateUnlockEventArgs.h"
#include "game/Events/ProfileEventArgs.h"

#include <algorithm>
#include <vector>

namespace Scripts::Runtime::Shop::SpecialOffers
{
    using Korvel::Framework::Core::Messages;
    using Runtime::Events::ChannelId;

    namespace
    {
        // Returns null for an empty list, so callers must handle a missing offer.
        template <typename T> std::shared_ptr<T> PickUniform(const std::vector<std::shared_ptr<T>>& items)
        {
            if (items.empty())
                return nullptr;
            // This relies on Range leaving out its upper bound: with three items the index has to
            // be 0, 1 or 2.
            return items[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(items.size())))];
        }

        // An unset link becomes -1, which lets table rows be built without dereferencing a missing
        // fraction.
        int32_t FractionId(const Engine::AssetLink<Heroes::Fraction>& fraction)
        {
            return fraction ? fraction->Id() : -1;
        }
    } // namespace

    // --- settings ---

    std::shared_ptr<PremiumZoneVisitedSpecialOfferPayload> PremiumZoneVisitedSpecialOfferSettings::OnCollectPayload()
        const
    {
        auto payload = SchedulableSpecialOfferSettingWithDefinitions::OnCollectPayload();
        // Every definition gets a row, even when its fraction or one of its offers is unset.
        // OnShouldAddOffer later searches the payload by fraction and variant, so it can decide
        // without loading the offers themselves.
        for (const PremiumZoneVisitedOfferDefinition& definition : m_OffersDefinitions)
            payload->Table.push_back({FractionId(definition.Fraction),
                                      definition.HighOffer != nullptr ? definition.HighOffer->Id() : std::string(),
                                      definition.LowOffer != nullptr ? definition.LowOffer->Id() : std::string()});
        return payload;
    }

    // The returned pointer refers to an element of m_OffersDefinitions, so it must not be kept
    // after that container changes. Null means that no definition has this fraction.
    const PremiumZoneVisitedOfferDefinition* PremiumZoneVisitedSpecialOfferSettings::Find(int32_t fractionId) const
    {
        // Definitions with an unset fraction are skipped here rather than compared as -1, and the
        // first match wins if a fraction is listed twice.
        for (const PremiumZoneVisitedOfferDefinition& definition : m_OffersDefinitions)
            if (definition.Fraction && definition.Fraction->Id() == fractionId)
                return &definition;
        return nullptr;
    }

    bool DungeonEntryAdventureUnitSpecialOfferSettings::TryGetOffer(int32_t dungeonId,
                                                                    std::shared_ptr<ISpecialOffer>& offer) const
    {
        // Cleared first so that every failing return leaves the caller with null and not with an
        // offer from an earlier lookup.
        offer = nullptr;
        const PremiumZoneVisitedSpecialOfferSettings* source = m_OfferSource.Get();
        if (source == nullptr || m_DungeonMappings.empty())
            return false;
        const auto mapping =
            std::find_if(m_DungeonMappings.begin(), m_DungeonMappings.end(),
                         [&](const DungeonOfferMapping& entry) { return entry.DungeonId == dungeonId; });
        // A mapping without a fraction cannot be looked up in the source, so it counts as no offer
        // even though the dungeon id matched.
        if (mapping == m_DungeonMappings.end() || !mapping->Fraction)
            return false;
        const PremiumZoneVisitedOfferDefinition* definition = source->Find(mapping->Fraction->Id());
        if (definition == nullptr)
            return false;
        // The variant comes from the dungeon mapping, while both offers come from the premium zone
        // definition. There is no fallback: a high mapping whose HighOffer is unset gives false
        // even if LowOffer exists.
        if (mapping->IsHighVariant)
            offer = definition->HighOffer;
        else
            offer = definition->LowOffer;
        return offer != nullptr;
    }

    void DungeonEntryAdventureUnitSpecialOfferSettings::OnCollectOffers(SpecialOfferList& result) const
    {
        // The lookup goes by dungeon id, so it applies the same rules as a real dungeon entry. If
        // dungeons 4 and 7 both resolve to the same offer, the check against the result list adds
        // it once.
        for (const DungeonOfferMapping& mapping : m_DungeonMappings)
        {
            std::shared_ptr<ISpecialOffer> offer;
            if (!mapping.Fraction || !TryGetOffer(mapping.DungeonId, offer))
                continue;
            if (!SpecialOffersUtility::IsActive(result, offer->Id()))
                result.push_back(offer);
        }
    }

    // --- arena ---

    void ArenaSpecialOfferScheduler::OnInitialize(Boothstrap::IZelvanGameContext&, SpecialOfferPayload&)
    {
        // Two sources feed the same member, m_ArenaOfferToAdd: arena moves supply ranks above 1,
        // and the score supplies rank 1.
        Messages::Subscribe(ChannelId::ARENA_MOVED, {this, &ArenaSpecialOfferScheduler::HandleArenaChanged});
        Messages::Subscribe(ChannelId::SCORE_EARNED, {this, &ArenaSpecialOfferScheduler::HandleScoreEarned});
    }

    void ArenaSpecialOfferScheduler::OnDeinitialize()
    {
        // Channel and handler must mirror OnInitialize exactly, otherwise the subscription would
        // not be the one that is removed.
        Messages::Unsubscribe(ChannelId::ARENA_MOVED, {this, &ArenaSpecialOfferScheduler::HandleArenaChanged});
        Messages::Unsubscribe(ChannelId::SCORE_EARNED, {this, &ArenaSpecialOfferScheduler::HandleScoreEarned});
    }

    namespace
    {
        using TierOfferInit = Korvel::Framework::Core::IInitializable<Boothstrap::IZelvanGameContext>;

        // The purchase-tier offers of the settings that need the game's services.
        std::vector<TierOfferInit*> TierOffers(const ArenaSpecialOfferSettings& setting)
        {
            // These are non-owning pointers; the shared pointers in the setting's definitions keep
            // the offers alive, so the list should not outlive them.
            std::vector<TierOfferInit*> offers;
            // An offer must pass both casts to be included. A null entry is dropped without a
            // separate check, because dynamic_cast of a null pointer gives null.
            for (const ArenaSpecialOfferDefinition& definition : setting.Definitions())
                for (const auto& offer : definition.NewOffers)
                    if (dynamic_cast<Korvel::Framework::Shop::SpecialOffers::IPurchaseTierSpecialOffer*>(offer.get()))
                        if (auto* initializable = dynamic_cast<TierOfferInit*>(offer.get()))
                            offers.push_back(initializable);
            return offers;
        }
    } // namespace

    void ArenaSpecialOfferScheduler::OnInitializeSetting(ArenaSpecialOfferSettings* setting,
                                                         Boothstrap::IZelvanGameContext* context)
    {
        if (setting == nullptr || context == nullptr)
            return;
        // OnDeinitializeSetting walks the same filtered list, so the two calls reach the same
        // offers as long as the definitions do not change in between.
        for (TierOfferInit* offer : TierOffers(*setting))
            offer->Initialize(*context);
    }

    void ArenaSpecialOfferScheduler::OnDeinitializeSetting(ArenaSpecialOfferSettings& setting)
    {
        for (TierOfferInit* offer : TierOffers(setting))
            offer->DeInitialize();
    }

    void ArenaSpecialOfferScheduler::HandleArenaChanged(::Scripts::Events::PlayerMovedArenaArgs* args)
    {
        // Only a first arrival counts, and rank 1 is left to HandleScoreEarned. A second move
        // before the offer is fetched overwrites the first, so only the latest rank is kept.
        if (args != nullptr && args->IsNewArena && args->MaxReached > 1)
            m_ArenaOfferToAdd = args->MaxReached;
    }

    void ArenaSpecialOfferScheduler::HandleScoreEarned(int32_t score)
    {
        // Both bounds are exclusive. With m_FirstOfferScore at 100, scores from 96 to 104 request
        // the rank 1 offer, while 95 and 105 do not.
        if (m_FirstOfferScore - 5 < score && score < m_FirstOfferScore + 5)
            m_ArenaOfferToAdd = 1;
    }

    std::shared_ptr<ISpecialOffer> ArenaSpecialOfferScheduler::OnGetNewOffer(ArenaSpecialOfferSettings& setting,
                                                                             const SpecialOfferList&,
                                                                             const SpecialOfferList&)
    {
        std::shared_ptr<ISpecialOffer> offer;
        const auto& definitions = setting.Definitions();
        // Rank is compared for equality, so a rank without its own definition gives no offer
        // instead of that of a neighbouring rank.
        const auto definition =
            std::find_if(definitions.begin(), definitions.end(),
                         [&](const ArenaSpecialOfferDefinition& entry) { return entry.Rank == m_ArenaOfferToAdd; });
        if (definition != definitions.end())
            offer = PickUniform(definition->NewOffers);
        // Published before the reset below because the message carries the requested rank. It is
        // sent even when nothing was found, with a dash in place of the offer id.
        Messages::Publish(ChannelId::ASS_ARENA_INFO, m_ArenaOfferToAdd, offer != nullptr ? offer->Id() : "-");
        // The value -1 stands for no request. Resetting it whatever the outcome means that a rank
        // is tried once, and a rank with no offers does not stay pending.
        m_ArenaOfferToAdd = -1;
        return offer;
    }

    // --- dungeon class and promotion gate ---

    void DungeonSpecialOfferScheduler::OnInitialize(Boothstrap::IZelvanGameContext& context,
                                                    DungeonSpecialOfferPayload& payload)
    {
        // The base is set up before the subscription, so a message cannot reach the handler while
        // the base part is still uninitialized.
        DungeonClassOfferScheduler::OnInitialize(context, payload);
        Messages::Subscribe(ChannelId::Dungeons::DUNGEON_ENTRY_LEFT,
                            {this, &DungeonSpecialOfferScheduler::HandleDungeonEntryLeft});
    }

    void DungeonSpecialOfferScheduler::OnDeinitialize()
    {
        // Unsubscribing comes before the base teardown, the reverse of the setup order, so the
        // handler is detached while the base is still intact.
        Messages::Unsubscribe(ChannelId::Dungeons::DUNGEON_ENTRY_LEFT,
                              {this, &DungeonSpecialOfferScheduler::HandleDungeonEntryLeft});
        DungeonClassOfferScheduler::OnDeinitialize();
    }

    void PromotionGateSpecialOfferScheduler::OnInitialize(Boothstrap::IZelvanGameContext& context,
                                                          PromotionGateSpecialOfferPayload& payload)
    {
        // Follows the same order as the dungeon scheduler above, with the gate message as the
        // trigger.
        DungeonClassOfferScheduler::OnInitialize(context, payload);
        Messages::Subscribe(ChannelId::Dungeons::PROMOTION_GATE_OPENED,
                            {this, &PromotionGateSpecialOfferScheduler::HandlePromotionGateOpened});
    }

    void PromotionGateSpecialOfferScheduler::OnDeinitialize()
    {
        // The handler goes first here too, so no gate message arrives during or after the base
        // teardown.
        Messages::Unsubscribe(ChannelId::Dungeons::PROMOTION_GATE_OPENED,
                              {this, &PromotionGateSpecialOfferScheduler::HandlePromotionGateOpened});
        DungeonClassOfferScheduler::OnDeinitialize();
    }

    // --- premium zone ---

    void PremiumZoneVisitedSpecialOfferScheduler::OnInitialize(Boothstrap::IZelvanGameContext& context,
                                                               PremiumZoneVisitedSpecialOfferPayload& payload)
    {
        ConditionalSpecialOffersScheduler::OnInitialize(context, payload);
        Messages::Subscribe(ChannelId::Map::PREMIUM_ZONE_OPENED,
                            {this, &PremiumZoneVisitedSpecialOfferScheduler::HandlePremiumZoneDiscovered});
    }

    void PremiumZoneVisitedSpecialOfferScheduler::OnDeinitialize()
    {
        // Detached before the base teardown, so a zone opened later no longer sets a request on
        // this scheduler.
        Messages::Unsubscribe(ChannelId::Map::PREMIUM_ZONE_OPENED,
                              {this, &PremiumZoneVisitedSpecialOfferScheduler::HandlePremiumZoneDiscovered});
        ConditionalSpecialOffersScheduler::OnDeinitialize();
    }

    void PremiumZoneVisitedSpecialOfferScheduler::HandlePremiumZoneDiscovered(Events::PremiumGateUnlockEventArgs* args)
    {
        if (args == nullptr)
            return;
        // A zone without a faction clears the id left by an earlier zone. OnShouldAddOffer then
        // refuses despite the raised flag, so the old faction is not paired with the new variant.
        m_ZoneFraction = args->Faction != nullptr ? std::optional<int32_t>(args->Faction->Id()) : std::nullopt;
        m_IsHighVariant = args->IsHighVariant;
        m_ShouldAddOffer = true;
    }

    bool PremiumZoneVisitedSpecialOfferScheduler::OnShouldAddOffer(const PremiumZoneVisitedSpecialOfferPayload& payload,
                                                                   Engine::DateTime, const ISpecialOfferConditions&,
                                                                   const SpecialOfferList& activeOffers)
    {
        // All refusals in this method leave m_ShouldAddOffer raised, so a zone discovered while
        // the conditions fail can still earn its offer on a later call.
        if (!ConditionsHold() || !m_ShouldAddOffer || !m_ZoneFraction.has_value())
            return false;
        // The count covers all active offers whose id carries the mark, and the dungeon entry
        // scheduler counts by the same mark, so both draw on the same pool. With a cap of 2, two
        // such offers already block a third.
        if (SpecialOffersUtility::CountActiveContaining(activeOffers, OFFER_ID_MARK) >= m_MaxActiveOffers)
            return false;
        const std::optional<std::string> id = payload.FindId(*m_ZoneFraction, m_IsHighVariant);
        if (!id.has_value() || SpecialOffersUtility::IsActive(activeOffers, *id))
            return false;
        // Only the flag is consumed. The fraction and variant stay set because OnGetNewOffer reads
        // them to find the offer this check approved.
        m_ShouldAddOffer = false;
        return true;
    }

    std::shared_ptr<ISpecialOffer> PremiumZoneVisitedSpecialOfferScheduler::OnGetNewOffer(
        PremiumZoneVisitedSpecialOfferSettings& setting, const SpecialOfferList&, const SpecialOfferList&)
    {
        if (!m_ZoneFraction.has_value())
            return nullptr;
        // The decision was made from the payload table, but the offer itself comes from the
        // setting, so both must describe the same definitions. Null is returned if the fraction is
        // absent here.
        const PremiumZoneVisitedOfferDefinition* definition = setting.Find(*m_ZoneFraction);
        if (definition == nullptr)
            return nullptr;
        if (m_IsHighVariant)
            return definition->HighOffer;
        return definition->LowOffer;
    }

    // --- dungeon entry ---

    void DungeonEntryAdventureUnitSpecialOfferScheduler::OnInitialize(
        Boothstrap::IZelvanGameContext& context, DungeonEntryAdventureUnitSpecialOfferPayload& payload)
    {
        ConditionalSpecialOffersScheduler::OnInitialize(context, payload);
        // The service may be absent. The scheduler then stays subscribed to nothing, no dungeon id
        // is recorded and OnShouldAddOffer keeps returning false.
        m_DungeonEvents = context.ServiceLocator().Get<Dungeons::IDungeonEvents>();
        if (m_DungeonEvents != nullptr)
            m_DungeonEvents->OnDungeonEnter() +=
                {this, &DungeonEntryAdventureUnitSpecialOfferScheduler::HandleDungeonEnter};
    }

    void DungeonEntryAdventureUnitSpecialOfferScheduler::OnDeinitialize()
    {
        if (m_DungeonEvents != nullptr)
            m_DungeonEvents->OnDungeonEnter() -=
                {this, &DungeonEntryAdventureUnitSpecialOfferScheduler::HandleDungeonEnter};
        // Dropped after the handler is removed, since the removal needs the pointer. A repeated
        // deinitialization then skips the removal.
        m_DungeonEvents = nullptr;
        ConditionalSpecialOffersScheduler::OnDeinitialize();
    }

    void DungeonEntryAdventureUnitSpecialOfferScheduler::HandleDungeonEnter(Dungeons::DungeonData* dungeonData)
    {
        // Only the id is stored, not the pointer, so the dungeon data need not outlive the event.
        if (dungeonData != nullptr)
            m_PendingDungeonId = dungeonData->ID;
    }

    bool DungeonEntryAdventureUnitSpecialOfferScheduler::OnShouldAddOffer(
        const DungeonEntryAdventureUnitSpecialOfferPayload&, Engine::DateTime, const ISpecialOfferConditions&,
        const SpecialOfferList& activeOffers)
    {
        // Waiting for the conditions does not consume the entry: the pending id survives until an
        // offer starts, the lookup fails or another dungeon is entered.
        if (!m_PendingDungeonId.has_value() || !ConditionsHold())
            return false;
        if (SpecialOffersUtility::CountActiveContaining(
                activeOffers, PremiumZoneVisitedSpecialOfferScheduler::OFFER_ID_MARK) >= m_MaxActiveOffers)
            return false;
        // A setting that is not available counts as not yet, so the method returns without
        // dropping the pending id.
        const DungeonEntryAdventureUnitSpecialOfferSettings* setting = LoadSetting();
        if (setting == nullptr)
            return false;
        std::shared_ptr<ISpecialOffer> offer;
        // Here the answer is final for this entry: the dungeon has no usable offer or that offer
        // is already active. Clearing the id means the player must enter a dungeon again before
        // another attempt.
        if (!setting->TryGetOffer(*m_PendingDungeonId, offer) ||
            SpecialOffersUtility::IsActive(activeOffers, offer->Id()))
        {
            m_PendingDungeonId.reset();
            return false;
        }
        return true;
    }

    std::shared_ptr<ISpecialOffer> DungeonEntryAdventureUnitSpecialOfferScheduler::OnGetNewOffer(
        DungeonEntryAdventureUnitSpecialOfferSettings& setting, const SpecialOfferList&, const SpecialOfferList&)
    {
        std::shared_ptr<ISpecialOffer> offer;
        // The result of TryGetOffer can be ignored because it sets the offer to null on failure.
        // The id is kept, so calling this again before the start gives the same lookup.
        if (m_PendingDungeonId.has_value())
            setting.TryGetOffer(*m_PendingDungeonId, offer);
        return offer;
    }

    void DungeonEntryAdventureUnitSpecialOfferScheduler::OnStartOffer(ISpecialOffer* offer, Engine::DateTime startedAt)
    {
        ConditionalSpecialOffersScheduler::OnStartOffer(offer, startedAt);
        // The entry counts as used only now. Until this point a repeated OnShouldAddOffer would
        // still see the request.
        m_PendingDungeonId.reset();
    }

    // --- adventure completions ---

    void AdventureCompletionBasedSpecialOfferScheduler::OnInitializing(Boothstrap::IZelvanGameContext& context,
                                                                       SpecialOfferPayload&)
    {
        // The services are fetched before subscribing so that the handler, which needs m_Time,
        // finds it set on the first message.
        m_Adventure = context.ServiceLocator().Get<Adventure::IAdventureService>();
        m_Time = context.ServiceLocator().Get<Korvel::Framework::Core::ITimeService>();
        Messages::Subscribe(ChannelId::Map::ADVENTURE_CASTLE_DEFEATED,
                            {this, &AdventureCompletionBasedSpecialOfferScheduler::HandleAdventureCompleted});
    }

    void AdventureCompletionBasedSpecialOfferScheduler::OnDeinitializing()
    {
        // Unsubscribed before the service pointers are cleared; the null checks in the methods
        // cover calls made after that.
        Messages::Unsubscribe(ChannelId::Map::ADVENTURE_CASTLE_DEFEATED,
                              {this, &AdventureCompletionBasedSpecialOfferScheduler::HandleAdventureCompleted});
        m_Adventure = nullptr;
        m_Time = nullptr;
    }

    void AdventureCompletionBasedSpecialOfferScheduler::PruneTimestamps(AdventureCompletionData& data) const
    {
        if (m_Time == nullptr)
            return;
        const Engine::DateTime now = m_Time->Now();
        const Engine::TimeSpan window = Engine::TimeSpan::FromHours(m_WindowHours);
        // A stamp exactly as old as the window is kept. With a window of 24 hours, one from 24
        // hours ago stays and one from 25 hours ago goes.
        std::erase_if(data.Timestamps, [&](const auto& stamp) { return now - stamp.DateTime() > window; });
    }

    void AdventureCompletionBasedSpecialOfferScheduler::HandleAdventureCompleted()
    {
        AdventureCompletionData* data = PersistentData();
        if (data == nullptr || m_Time == nullptr)
            return;
        // The new stamp is added before pruning and counting, so this completion counts towards
        // the threshold. Saving follows the pruning, so expired stamps are not written back.
        data->Timestamps.emplace_back(m_Time->Now());
        PruneTimestamps(*data);
        SaveData();
        // With a threshold of 3, the third completion inside the window raises the flag. The flag
        // is not lowered when stamps expire later.
        if (static_cast<int32_t>(data->Timestamps.size()) >= m_TimestampsWithinWindow)
            m_ShowOffer = true;
    }

    bool AdventureCompletionBasedSpecialOfferScheduler::OnShouldAddOffer(const SpecialOfferPayload& payload,
                                                                         Engine::DateTime now,
                                                                         const ISpecialOfferConditions& input,
                                                                         const SpecialOfferList& activeOffers)
    {
        const AdventureCompletionData* data = PersistentData();
        // The null tests stand before the calls that depend on them, and the timestamps must be
        // non-empty for the front() call below. A gap of exactly m_DaysFromLastOffer days since
        // the last offer is enough.
        if (!m_ShowOffer || payload.OfferIds.empty() || m_Adventure == nullptr || !m_Adventure->IsUnlocked() ||
            data == nullptr || data->Timestamps.empty() ||
            (now - input.LastOfferAdded()).TotalDays() < m_DaysFromLastOffer)
            return false;
        // This mode asks for a quiet period after the completions. With a window of 48 hours, a
        // newest stamp from 50 hours ago passes and one from 47 hours ago does not.
        if (m_TimeWithoutTimeStampsVersion)
        {
            Engine::DateTime latest = data->Timestamps.front().DateTime();
            // The newest stamp is searched for, so the result does not depend on the list being in
            // time order.
            for (const auto& stamp : data->Timestamps)
                latest = std::max(latest, stamp.DateTime());
            return now - latest >= Engine::TimeSpan::FromHours(m_WindowHours);
        }
        // Only the first offer id is compared with the active ones. If it is active, the flag
        // stays raised and the offer can follow once that one has ended.
        if (SpecialOffersUtility::IsActive(activeOffers, payload.OfferIds.front()))
            return false;
        m_ShowOffer = false;
        return true;
    }

    void AdventureFirstTimeCompletedSpecialOfferScheduler::OnInitializing(Boothstrap::IZelvanGameContext&,
                                                                          SpecialOfferPayload&)
    {
        Messages::Subscribe(ChannelId::Map::ADVENTURE_CASTLE_DEFEATED,
                            {this, &AdventureFirstTimeCompletedSpecialOfferScheduler::HandleAdventureCompleted});
    }

    void AdventureFirstTimeCompletedSpecialOfferScheduler::OnDeinitializing()
    {
        Messages::Unsubscribe(ChannelId::Map::ADVENTURE_CASTLE_DEFEATED,
                              {this, &AdventureFirstTimeCompletedSpecialOfferScheduler::HandleAdventureCompleted});
    }

    void AdventureFirstTimeCompletedSpecialOfferScheduler::HandleAdventureCompleted()
    {
        // Once the saved flag says the offer was shown, further completions no longer raise a
        // request.
        if (PersistentData() != nullptr && !PersistentData()->OfferShown)
            m_ShowOffer = true;
    }

    bool AdventureFirstTimeCompletedSpecialOfferScheduler::OnShouldAddOffer(const SpecialOfferPayload&,
                                                                            Engine::DateTime,
                                                                            const ISpecialOfferConditions&,
                                                                            const SpecialOfferList&)
    {
        AdventureFirstTimeCompletedData* data = PersistentData();
        if (!m_ShowOffer || data == nullptr || data->OfferShown)
            return false;
        // Marked and saved at the moment of approval, before the offer is fetched. m_ShowOffer
        // stays raised, so OfferShown is what makes every later call return false, also after a
        // restart that loads the saved data.
        data->OfferShown = true;
        SaveData();
        return true;
    }

    // --- adventure faction restriction ---

    void AdventureFactionRestrictionBasedSpecialOfferScheduler::OnInitializing(Boothstrap::IZelvanGameContext& context,
                                                                               SpecialOfferPayload&)
    {
        m_Adventure = context.ServiceLocator().Get<Adventure::IAdventureService>();
    }

    void AdventureFactionRestrictionBasedSpecialOfferScheduler::OnDeinitializing()
    {
        m_Adventure = nullptr;
        // Cleared with the service so that fractions from an old adventure are not used after a
        // new initialization.
        m_RestrictedFractions.clear();
    }

    bool AdventureFactionRestrictionBasedSpecialOfferScheduler::OnShouldAddOffer(const SpecialOfferPayload&,
                                                                                 Engine::DateTime now,
                                                                                 const ISpecialOfferConditions& input,
                                                                                 const SpecialOfferList&)
    {
        // The 24 hour limit is inclusive: exactly 24 hours after the last offer is still refused.
        // The restriction list is read only while an adventure is running.
        if (m_Adventure == nullptr || !m_Adventure->IsUnlocked() || !m_Adventure->IsAdventureInProgress() ||
            (now - input.LastOfferAdded()).TotalHours() <= 24)
            return false;
        // Rebuilt on each check that gets this far, and then read by OnGetNewOffer, so this method
        // has to run first for the pick to reflect the current restrictions.
        m_RestrictedFractions.clear();
        for (const auto& fraction : m_Adventure->GetRestrictedFractions())
            if (fraction != nullptr)
                m_RestrictedFractions.push_back(fraction->Id());
        // Without any restricted fraction there is nothing to steer the choice, so no offer is
        // made.
        return !m_RestrictedFractions.empty();
    }

    std::shared_ptr<ISpecialOffer> AdventureFactionRestrictionBasedSpecialOfferScheduler::OnGetNewOffer(
        AdventureFactionRestrictionBasedSpecialOfferSettings& setting, const SpecialOfferList&, const SpecialOfferList&)
    {
        AdventureLastShownFactionOfferData* data = PersistentData();
        // Without saved data the last faction is -1, and the repeat check then has no earlier pick
        // to exclude.
        const int32_t lastFaction = data != nullptr ? data->FactionId : -1;
        std::vector<const AdventureFactionRestrictionBasedSpecialOfferDefinition*> candidates;
        for (const auto& definition : setting.Definitions())
        {
            if (!definition.Fraction)
                continue;
            const int32_t id = definition.Fraction->Id();
            // Leaves fractions that are neither restricted nor the last one offered. With
            // definitions for 1, 2 and 3, a restriction on 2 and a last pick of 3, only 1 remains.
            // If the last pick is the sole unrestricted one, the result is null.
            if (id != lastFaction && std::find(m_RestrictedFractions.begin(), m_RestrictedFractions.end(), id) ==
                                         m_RestrictedFractions.end())
                candidates.push_back(&definition);
        }
        if (candidates.empty())
            return nullptr;
        // The empty case has returned above, so the range holds at least one index. The pointers
        // refer into the setting's definitions and are used only within this call.
        const auto* chosen =
            candidates[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(candidates.size())))];
        if (data != nullptr)
        {
            // Saved as soon as the choice is made, so the next pick avoids this fraction even if
            // the game restarts in between.
            data->FactionId = chosen->Fraction->Id();
            SaveData();
        }
        return chosen->Offer;
    }

    // Makes the settings, schedulers and payloads known under fixed strings. The strings are
    // independent of the C++ names, so renaming a class does not change its registered name. A new
    // scheduler of this kind needs its settings added here as well.
    void RegisterEventSpecialOfferTypes()
    {
        using Engine::DataAssetTypes;
        DataAssetTypes::Register<ArenaSpecialOfferSettings>("ArenaSpecialOfferSettings");
        DataAssetTypes::Register<DungeonSpecialOfferSettings>("DungeonSpecialOfferSettings");
        DataAssetTypes::Register<PromotionGateSpecialOfferSettings>("PromotionGateSpecialOfferSettings");
        DataAssetTypes::Register<PremiumZoneVisitedSpecialOfferSettings>("PremiumZoneVisitedSpecialOfferSettings");
        DataAssetTypes::Register<DungeonEntryAdventureUnitSpecialOfferSettings>(
            "DungeonEntryAdventureUnitSpecialOfferSettings");
        DataAssetTypes::Register<AdventureCompletionBasedSpecialOfferSettings>(
            "AdventureCompletionBasedSpecialOfferSettings");
        DataAssetTypes::Register<AdventureFirstTimeCompletedSpecialOfferSettings>(
            "AdventureFirstTimeCompletedSpecialOfferSettings");
        DataAssetTypes::Register<AdventureFactionRestrictionBasedSpecialOfferSettings>(
            "AdventureFactionRestrictionBasedSpecialOfferSettings");
        DataAssetTypes::Register<ArenaSpecialOfferScheduler>("ArenaSpecialOfferScheduler");
        DataAssetTypes::Register<DungeonSpecialOfferScheduler>("DungeonSpecialOfferScheduler");
        DataAssetTypes::Register<PromotionGateSpecialOfferScheduler>("PromotionGateSpecialOfferScheduler");
        DataAssetTypes::Register<PremiumZoneVisitedSpecialOfferScheduler>("PremiumZoneVisitedSpecialOfferScheduler");
        DataAssetTypes::Register<DungeonEntryAdventureUnitSpecialOfferScheduler>(
            "DungeonEntryAdventureUnitSpecialOfferScheduler");
        DataAssetTypes::Register<AdventureCompletionBasedSpecialOfferScheduler>(
            "AdventureCompletionBasedSpecialOfferScheduler");
        DataAssetTypes::Register<AdventureFirstTimeCompletedSpecialOfferScheduler>(
            "AdventureFirstTimeCompletedSpecialOfferScheduler");
        DataAssetTypes::Register<AdventureFactionRestrictionBasedSpecialOfferScheduler>(
            "AdventureFactionRestrictionBasedSpecialOfferScheduler");
        // Only the four schedulers with a payload type of their own need an entry here; the arena
        // and adventure schedulers take the shared SpecialOfferPayload.
        Engine::Reflect::TypeRegistry::Register<DungeonSpecialOfferPayload>("DungeonSpecialOfferPayload");
        Engine::Reflect::TypeRegistry::Register<PromotionGateSpecialOfferPayload>("PromotionGateSpecialOfferPayload");
        Engine::Reflect::TypeRegistry::Register<PremiumZoneVisitedSpecialOfferPayload>(
            "PremiumZoneVisitedSpecialOfferPayload");
        Engine::Reflect::TypeRegistry::Register<DungeonEntryAdventureUnitSpecialOfferPayload>(
            "DungeonEntryAdventureUnitSpecialOfferPayload");
    }
} // namespace Scripts::Runtime::Shop::SpecialOffers
