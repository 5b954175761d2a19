#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/reflect/Describe.h"
#include "framework/Core/Serialization/SerializableDateTime.h"
#include "framework/Persistence/IPersistentData.h"
#include "game/Heroes/Fraction.h"
#include "game/Settings/DungeonClass.h"
#include "game/SpecialOffers/SpecialOffersSchedulerWithPersistence.h"
#include "game/SpecialOffers/TimeBasedSpecialOfferSchedulers.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Scripts::Events
{
    class PlayerMovedArenaArgs;
}

namespace Scripts::Runtime::Events
{
    class PremiumGateUnlockEventArgs;
}

namespace Scripts::Runtime::Adventure
{
    class IAdventureService;
}

namespace Scripts::Runtime::Dungeons
{
    class IDungeonEvents;
    struct DungeonData;
} // namespace Scripts::Runtime::Dungeons

namespace Korvel::Framework::Core
{
    class ITimeService;
}

namespace Scripts::Runtime::Shop::SpecialOffers
{
    // --- definitions ---

    // The bundle of one dungeon class.
    struct DungeonClassOfferDefinition : ISpecialOffersDefinition
    {
        Map::DungeonClass Class = Map::DungeonClass::Bronze;
        std::shared_ptr<MultipleProductsSpecialOfferWithPrefab> Offer;

        SpecialOfferList SpecialOffers() const override
        {
            return Offer != nullptr ? SpecialOfferList{Offer} : SpecialOfferList{};
        }
    };
    struct DungeonClassSpecialOfferDefinition : DungeonClassOfferDefinition
    {
    };
    struct PromotionGateOfferDefinition : DungeonClassOfferDefinition
    {
    };

    // A faction's offer while an adventure bars other factions.
    struct AdventureFactionRestrictionBasedSpecialOfferDefinition : ISpecialOffersDefinition
    {
        Engine::AssetLink<Heroes::Fraction> Fraction;
        std::shared_ptr<SpecialOfferWithPrefab> Offer;

        SpecialOfferList SpecialOffers() const override
        {
            return Offer != nullptr ? SpecialOfferList{Offer} : SpecialOfferList{};
        }
    };

    // Which premium-zone bundle a dungeon's entry offers.
    struct DungeonOfferMapping
    {
        int32_t DungeonId = 0;
        Engine::AssetLink<Heroes::Fraction> Fraction;
        bool IsHighVariant = false;
    };

    // --- payloads ---

    struct DungeonClassOfferRow
    {
        Map::DungeonClass Class = Map::DungeonClass::Bronze;
        std::string OfferId;
    };

    // The offer id of each dungeon class, one row per definition in order.
    class DungeonClassOfferPayload : public SpecialOfferPayload
    {
    public:
        std::vector<DungeonClassOfferRow> Table;

        // The first row's id for the class.
        std::optional<std::string> FindOfferId(Map::DungeonClass dungeonClass) const
        {
            for (const DungeonClassOfferRow& row : Table)
                if (row.Class == dungeonClass)
                    return row.OfferId;
            return std::nullopt;
        }
    };
    class DungeonSpecialOfferPayload final : public DungeonClassOfferPayload
    {
    };
    class PromotionGateSpecialOfferPayload final : public DungeonClassOfferPayload
    {
    };

    struct PremiumZoneOfferRow
    {
        int32_t FractionId = 0;
        std::string HighOfferId;
        std::string LowOfferId;
    };

    class PremiumZoneVisitedSpecialOfferPayload final : public SpecialOfferPayload
    {
    public:
        std::vector<PremiumZoneOfferRow> Table;

        // From the first row of the faction, its high or low offer id.
        std::optional<std::string> FindId(int32_t fractionId, bool isHighVariant) const
        {
            for (const PremiumZoneOfferRow& row : Table)
                if (row.FractionId == fractionId)
                    return isHighVariant ? row.HighOfferId : row.LowOfferId;
            return std::nullopt;
        }
    };

    class DungeonEntryAdventureUnitSpecialOfferPayload final : public SpecialOfferPayload
    {
    };

    // --- the schedulers' records ---

    struct AdventureCompletionData : Korvel::Framework::Persistence::IPersistentData
    {
        std::vector<Korvel::Framework::Core::Serialization::SerializableDateTime> Timestamps;
        Korvel::Framework::Persistence::PersistentDataDestination PreferredDestination() const override
        {
            return Korvel::Framework::Persistence::PersistentDataDestination::Online;
        }
    };

    // -1 until a faction's offer was given.
    struct AdventureLastShownFactionOfferData : Korvel::Framework::Persistence::IPersistentData
    {
        int32_t FactionId = -1;
        Korvel::Framework::Persistence::PersistentDataDestination PreferredDestination() const override
        {
            return Korvel::Framework::Persistence::PersistentDataDestination::Online;
        }
    };

    struct AdventureFirstTimeCompletedData : Korvel::Framework::Persistence::IPersistentData
    {
        bool OfferShown = false;
        Korvel::Framework::Persistence::PersistentDataDestination PreferredDestination() const override
        {
            return Korvel::Framework::Persistence::PersistentDataDestination::Online;
        }
    };

    // --- settings assets ---

    class ArenaSpecialOfferSettings final
        : public Engine::DataAssetOf<ArenaSpecialOfferSettings, DefinitionSettings<ArenaSpecialOfferDefinition>>
    {
    public:
        ENGINE_DECLARE_BASES(ArenaSpecialOfferSettings, SchedulableSpecialOfferSetting);
    };

    // Definitions by dungeon class, with the class-to-offer table in the payload.
    template <typename TDefinition, typename TPayload>
    class DungeonClassOfferSettings : public SchedulableSpecialOfferSettingWithDefinitions<TDefinition, TPayload>
    {
    public:
        std::shared_ptr<TPayload> OnCollectPayload() const override
        {
            std::shared_ptr<TPayload> payload =
                SchedulableSpecialOfferSettingWithDefinitions<TDefinition, TPayload>::OnCollectPayload();
            for (const TDefinition& definition : this->m_OffersDefinitions)
                payload->Table.push_back(
                    {definition.Class, definition.Offer != nullptr ? definition.Offer->Id() : std::string()});
            return payload;
        }

        // The offer of the first definition of the class; null for none.
        static std::shared_ptr<ISpecialOffer> GetOffer(const DungeonClassOfferSettings& setting,
                                                       Map::DungeonClass dungeonClass)
        {
            for (const TDefinition& definition : setting.m_OffersDefinitions)
                if (definition.Class == dungeonClass)
                    return definition.Offer;
            return nullptr;
        }

    protected:
        DungeonClassOfferSettings() = default;
        DungeonClassOfferSettings(const DungeonClassOfferSettings&) = default;
    };

    class DungeonSpecialOfferSettings final
        : public Engine::DataAssetOf<
              DungeonSpecialOfferSettings,
              DungeonClassOfferSettings<DungeonClassSpecialOfferDefinition, DungeonSpecialOfferPayload>>
    {
    public:
        ENGINE_DECLARE_BASES(DungeonSpecialOfferSettings, SchedulableSpecialOfferSetting);
    };

    class PromotionGateSpecialOfferSettings final
        : public Engine::DataAssetOf<
              PromotionGateSpecialOfferSettings,
              DungeonClassOfferSettings<PromotionGateOfferDefinition, PromotionGateSpecialOfferPayload>>
    {
    public:
        ENGINE_DECLARE_BASES(PromotionGateSpecialOfferSettings, SchedulableSpecialOfferSetting);
    };

    class PremiumZoneVisitedSpecialOfferSettings final
        : public Engine::DataAssetOf<PremiumZoneVisitedSpecialOfferSettings,
                                     SchedulableSpecialOfferSettingWithDefinitions<
                                         PremiumZoneVisitedOfferDefinition, PremiumZoneVisitedSpecialOfferPayload>>
    {
    public:
        ENGINE_DECLARE_BASES(PremiumZoneVisitedSpecialOfferSettings, SchedulableSpecialOfferSetting);

        std::shared_ptr<PremiumZoneVisitedSpecialOfferPayload> OnCollectPayload() const override;

        // The first definition of the faction; null for none.
        const PremiumZoneVisitedOfferDefinition* Find(int32_t fractionId) const;
    };

    // Reuses a premium-zone setting's bundles for the entry of mapped dungeons.
    class DungeonEntryAdventureUnitSpecialOfferSettings final
        : public Engine::DataAssetOf<
              DungeonEntryAdventureUnitSpecialOfferSettings,
              SchedulableSpecialOfferSettingWithPayload<DungeonEntryAdventureUnitSpecialOfferPayload>>
    {
    public:
        ENGINE_DECLARE_BASES(DungeonEntryAdventureUnitSpecialOfferSettings, SchedulableSpecialOfferSetting);

        // The bundle of the first mapping of the dungeon: from the source's first definition of
        // the mapping's faction, its high or low offer.
        bool TryGetOffer(int32_t dungeonId, std::shared_ptr<ISpecialOffer>& offer) const;

        // Designer fields.
        Engine::AssetLink<PremiumZoneVisitedSpecialOfferSettings> m_OfferSource;
        std::vector<DungeonOfferMapping> m_DungeonMappings;

    protected:
        // The mapped offers of the source, each id once.
        void OnCollectOffers(SpecialOfferList& result) const override;
    };

    class AdventureCompletionBasedSpecialOfferSettings final
        : public Engine::DataAssetOf<AdventureCompletionBasedSpecialOfferSettings,
                                     DefinitionSettings<SingleSpecialOfferDefinition>>
    {
    public:
        ENGINE_DECLARE_BASES(AdventureCompletionBasedSpecialOfferSettings, SchedulableSpecialOfferSetting);
    };

    class AdventureFirstTimeCompletedSpecialOfferSettings final
        : public Engine::DataAssetOf<AdventureFirstTimeCompletedSpecialOfferSettings,
                                     DefinitionSettings<SingleSpecialOfferDefinition>>
    {
    public:
        ENGINE_DECLARE_BASES(AdventureFirstTimeCompletedSpecialOfferSettings, SchedulableSpecialOfferSetting);
    };

    class AdventureFactionRestrictionBasedSpecialOfferSettings final
        : public Engine::DataAssetOf<AdventureFactionRestrictionBasedSpecialOfferSettings,
                                     DefinitionSettings<AdventureFactionRestrictionBasedSpecialOfferDefinition>>
    {
    public:
        ENGINE_DECLARE_BASES(AdventureFactionRestrictionBasedSpecialOfferSettings, SchedulableSpecialOfferSetting);
    };

    // --- the schedulers ---

    // A random offer of the arena rank reached for the first time (above the first), or of rank
    // 1 for a score around m_FirstOfferScore; the later event wins until the next full update.
    class ArenaSpecialOfferScheduler final
        : public Engine::DataAssetOf<ArenaSpecialOfferScheduler, SpecialOffersScheduler<ArenaSpecialOfferSettings>>
    {
    public:
        void HandleArenaChanged(::Scripts::Events::PlayerMovedArenaArgs* args);
        void HandleScoreEarned(int32_t score);
        // -1 when none.
        int32_t PendingArena() const { return m_ArenaOfferToAdd; }

        // Designer field.
        int32_t m_FirstOfferScore = 0;

    protected:
        void OnInitialize(Boothstrap::IZelvanGameContext& context, SpecialOfferPayload& payload) override;
        void OnDeinitialize() override;
        // The purchase-tier offers of every rank take their services once the settings are in.
        void OnInitializeSetting(ArenaSpecialOfferSettings* setting, Boothstrap::IZelvanGameContext* context) override;
        void OnDeinitializeSetting(ArenaSpecialOfferSettings& setting) override;
        bool OnShouldAddOffer(const SpecialOfferPayload&, Engine::DateTime, const ISpecialOfferConditions&,
                              const SpecialOfferList&) override
        {
            return m_ArenaOfferToAdd != -1;
        }
        std::shared_ptr<ISpecialOffer> OnGetNewOffer(ArenaSpecialOfferSettings& setting, const SpecialOfferList&,
                                                     const SpecialOfferList&) override;

    private:
        int32_t m_ArenaOfferToAdd = -1;
    };

    // The bundle of the dungeon class a message names, unless it is active already.
    template <typename TSetting, typename TPayload>
    class DungeonClassOfferScheduler : public ConditionalSpecialOffersScheduler<TSetting, TPayload>
    {
    public:
        void HandleClass(int32_t, Map::DungeonClass dungeonClass) { m_PendingClass = dungeonClass; }
        std::optional<Map::DungeonClass> PendingClass() const { return m_PendingClass; }

    protected:
        DungeonClassOfferScheduler() = default;
        DungeonClassOfferScheduler(const DungeonClassOfferScheduler& other)
            : ConditionalSpecialOffersScheduler<TSetting, TPayload>(other)
        {
        }

        // A class whose offer is missing or active is dropped; one that waits for its
        // conditions stays.
        bool OnShouldAddOffer(const TPayload& payload, Engine::DateTime, const ISpecialOfferConditions&,
                              const SpecialOfferList& activeOffers) override
        {
            if (!this->ConditionsHold() || !m_PendingClass.has_value())
                return false;
            const std::optional<std::string> id = payload.FindOfferId(*m_PendingClass);
            if (id.has_value() && !SpecialOffersUtility::IsActive(activeOffers, *id))
                return true;
            m_PendingClass.reset();
            return false;
        }
        std::shared_ptr<ISpecialOffer> OnGetNewOffer(TSetting& setting, const SpecialOfferList&,
                                                     const SpecialOfferList&) override
        {
            return m_PendingClass.has_value() ? TSetting::GetOffer(setting, *m_PendingClass) : nullptr;
        }
        void OnStartOffer(ISpecialOffer* offer, Engine::DateTime startedAt) override
        {
            ConditionalSpecialOffersScheduler<TSetting, TPayload>::OnStartOffer(offer, startedAt);
            m_PendingClass.reset();
        }

    private:
        std::optional<Map::DungeonClass> m_PendingClass;
    };

    // The class's bundle when the player leaves a dungeon's entry without going in.
    class DungeonSpecialOfferScheduler final
        : public Engine::DataAssetOf<
              DungeonSpecialOfferScheduler,
              DungeonClassOfferScheduler<DungeonSpecialOfferSettings, DungeonSpecialOfferPayload>>
    {
    public:
        void HandleDungeonEntryLeft(int32_t dungeonId, Map::DungeonClass dungeonClass)
        {
            HandleClass(dungeonId, dungeonClass);
        }

    protected:
        void OnInitialize(Boothstrap::IZelvanGameContext& context, DungeonSpecialOfferPayload& payload) override;
        void OnDeinitialize() override;
    };

    // The class's bundle when a promotion gate opens.
    class PromotionGateSpecialOfferScheduler final
        : public Engine::DataAssetOf<
              PromotionGateSpecialOfferScheduler,
              DungeonClassOfferScheduler<PromotionGateSpecialOfferSettings, PromotionGateSpecialOfferPayload>>
    {
    public:
        void HandlePromotionGateOpened(int32_t mapPromotionId, Map::DungeonClass dungeonClass)
        {
            HandleClass(mapPromotionId, dungeonClass);
        }

    protected:
        void OnInitialize(Boothstrap::IZelvanGameContext& context, PromotionGateSpecialOfferPayload& payload) override;
        void OnDeinitialize() override;
    };

    // The faction's low or high bundle when a premium zone opens; while m_MaxActiveOffers
    // premium-zone bundles are active it waits for one to end.
    class PremiumZoneVisitedSpecialOfferScheduler final
        : public Engine::DataAssetOf<PremiumZoneVisitedSpecialOfferScheduler,
                                     ConditionalSpecialOffersScheduler<PremiumZoneVisitedSpecialOfferSettings,
                                                                       PremiumZoneVisitedSpecialOfferPayload>>
    {
    public:
        static constexpr const char* OFFER_ID_MARK = "premium_zone_";

        void HandlePremiumZoneDiscovered(Events::PremiumGateUnlockEventArgs* args);

        // Designer field.
        int32_t m_MaxActiveOffers = 2;

    protected:
        void OnInitialize(Boothstrap::IZelvanGameContext& context,
                          PremiumZoneVisitedSpecialOfferPayload& payload) override;
        void OnDeinitialize() override;
        bool OnShouldAddOffer(const PremiumZoneVisitedSpecialOfferPayload& payload, Engine::DateTime,
                              const ISpecialOfferConditions&, const SpecialOfferList& activeOffers) override;
        std::shared_ptr<ISpecialOffer> OnGetNewOffer(PremiumZoneVisitedSpecialOfferSettings& setting,
                                                     const SpecialOfferList&, const SpecialOfferList&) override;

    private:
        std::optional<int32_t> m_ZoneFraction;
        bool m_IsHighVariant = false;
        bool m_ShouldAddOffer = false;
    };

    // The premium-zone bundle mapped to a dungeon when the player enters it; it shares the
    // premium zones' limit of active bundles.
    class DungeonEntryAdventureUnitSpecialOfferScheduler final
        : public Engine::DataAssetOf<DungeonEntryAdventureUnitSpecialOfferScheduler,
                                     ConditionalSpecialOffersScheduler<DungeonEntryAdventureUnitSpecialOfferSettings,
                                                                       DungeonEntryAdventureUnitSpecialOfferPayload>>
    {
    public:
        void HandleDungeonEnter(Dungeons::DungeonData* dungeonData);
        std::optional<int32_t> PendingDungeon() const { return m_PendingDungeonId; }

        // Designer field.
        int32_t m_MaxActiveOffers = 2;

    protected:
        void OnInitialize(Boothstrap::IZelvanGameContext& context,
                          DungeonEntryAdventureUnitSpecialOfferPayload& payload) override;
        void OnDeinitialize() override;
        bool OnShouldAddOffer(const DungeonEntryAdventureUnitSpecialOfferPayload&, Engine::DateTime,
                              const ISpecialOfferConditions&, const SpecialOfferList& activeOffers) override;
        std::shared_ptr<ISpecialOffer> OnGetNewOffer(DungeonEntryAdventureUnitSpecialOfferSettings& setting,
                                                     const SpecialOfferList&, const SpecialOfferList&) override;
        void OnStartOffer(ISpecialOffer* offer, Engine::DateTime startedAt) override;

    private:
        std::optional<int32_t> m_PendingDungeonId;
        Dungeons::IDungeonEvents* m_DungeonEvents = nullptr;
    };

    // The first offer once m_TimestampsWithinWindow adventure castles fell within
    // m_WindowHours; the times are kept.
    class AdventureCompletionBasedSpecialOfferScheduler final
        : public Engine::DataAssetOf<AdventureCompletionBasedSpecialOfferScheduler,
                                     SpecialOffersSchedulerWithPersistence<AdventureCompletionBasedSpecialOfferSettings,
                                                                           AdventureCompletionData>>
    {
    public:
        void HandleAdventureCompleted();
        // Drops the times more than m_WindowHours before now.
        void PruneTimestamps(AdventureCompletionData& data) const;
        bool ShowOffer() const { return m_ShowOffer; }

        // Designer fields.
        int32_t m_WindowHours = 24;
        int32_t m_TimestampsWithinWindow = 3;
        bool m_TimeWithoutTimeStampsVersion = false;
        int32_t m_DaysFromLastOffer = 3;

    protected:
        void OnInitializing(Boothstrap::IZelvanGameContext& context, SpecialOfferPayload&) override;
        void OnDeinitializing() override;
        bool OnShouldAddOffer(const SpecialOfferPayload& payload, Engine::DateTime now,
                              const ISpecialOfferConditions& input, const SpecialOfferList& activeOffers) override;
        std::shared_ptr<ISpecialOffer> OnGetNewOffer(AdventureCompletionBasedSpecialOfferSettings&,
                                                     const SpecialOfferList& offers, const SpecialOfferList&) override
        {
            return offers.empty() ? nullptr : offers.front();
        }

    private:
        bool m_ShowOffer = false;
        Adventure::IAdventureService* m_Adventure = nullptr;
        const Korvel::Framework::Core::ITimeService* m_Time = nullptr;
    };

    // The first offer at the first adventure castle that falls, once per saved game.
    class AdventureFirstTimeCompletedSpecialOfferScheduler final
        : public Engine::DataAssetOf<
              AdventureFirstTimeCompletedSpecialOfferScheduler,
              SpecialOffersSchedulerWithPersistence<AdventureFirstTimeCompletedSpecialOfferSettings,
                                                    AdventureFirstTimeCompletedData>>
    {
    public:
        void HandleAdventureCompleted();

    protected:
        void OnInitializing(Boothstrap::IZelvanGameContext& context, SpecialOfferPayload&) override;
        void OnDeinitializing() override;
        bool OnShouldAddOffer(const SpecialOfferPayload&, Engine::DateTime, const ISpecialOfferConditions&,
                              const SpecialOfferList&) override;
        std::shared_ptr<ISpecialOffer> OnGetNewOffer(AdventureFirstTimeCompletedSpecialOfferSettings&,
                                                     const SpecialOfferList& offers, const SpecialOfferList&) override
        {
            return offers.empty() ? nullptr : offers.front();
        }

    private:
        bool m_ShowOffer = false;
    };

    // While an adventure bars factions, at most once a day, the offer of a faction it does not
    // bar, never the one offered last time.
    class AdventureFactionRestrictionBasedSpecialOfferScheduler final
        : public Engine::DataAssetOf<
              AdventureFactionRestrictionBasedSpecialOfferScheduler,
              SpecialOffersSchedulerWithPersistence<AdventureFactionRestrictionBasedSpecialOfferSettings,
                                                    AdventureLastShownFactionOfferData>>
    {
    protected:
        void OnInitializing(Boothstrap::IZelvanGameContext& context, SpecialOfferPayload&) override;
        void OnDeinitializing() override;
        bool OnShouldAddOffer(const SpecialOfferPayload&, Engine::DateTime now, const ISpecialOfferConditions& input,
                              const SpecialOfferList&) override;
        std::shared_ptr<ISpecialOffer> OnGetNewOffer(AdventureFactionRestrictionBasedSpecialOfferSettings& setting,
                                                     const SpecialOfferList&, const SpecialOfferList&) override;

    private:
        std::vector<int32_t> m_RestrictedFractions;
        Adventure::IAdventureService* m_Adventure = nullptr;
    };

    // Files the settings assets and schedulers above under their designer-file names.
    void RegisterEventSpecialOfferTypes();
} // namespace Scripts::Runtime::Shop::SpecialOffers

namespace Scripts::Runtime::Shop::SpecialOffers::detail
{
    template <typename T> constexpr auto DescribeClassOfferDefinition(std::string_view name)
    {
        return Engine::Reflect::Record<T>(name).Field("Class", &T::Class).Field("Offer", &T::Offer);
    }
    template <typename T> constexpr auto DescribeClassOfferPayload(std::string_view name)
    {
        return Engine::Reflect::Record<T>(name).template Base<SpecialOfferPayload>().Field("Table", &T::Table);
    }
} // namespace Scripts::Runtime::Shop::SpecialOffers::detail

#define ZELVAN_OFFERS_TYPE(Type) Scripts::Runtime::Shop::SpecialOffers::Type

template <> constexpr auto Engine::Reflect::Describe<ZELVAN_OFFERS_TYPE(DungeonClassSpecialOfferDefinition)>()
{
    return Scripts::Runtime::Shop::SpecialOffers::detail::DescribeClassOfferDefinition<ZELVAN_OFFERS_TYPE(
        DungeonClassSpecialOfferDefinition)>("DungeonClassSpecialOfferDefinition");
}
template <> constexpr auto Engine::Reflect::Describe<ZELVAN_OFFERS_TYPE(PromotionGateOfferDefinition)>()
{
    return Scripts::Runtime::Shop::SpecialOffers::detail::DescribeClassOfferDefinition<ZELVAN_OFFERS_TYPE(
        PromotionGateOfferDefinition)>("PromotionGateOfferDefinition");
}
template <>
constexpr auto Engine::Reflect::Describe<ZELVAN_OFFERS_TYPE(AdventureFactionRestrictionBasedSpecialOfferDefinition)>()
{
    using T = ZELVAN_OFFERS_TYPE(AdventureFactionRestrictionBasedSpecialOfferDefinition);
    return Record<T>("AdventureFactionRestrictionBasedSpecialOfferDefinition")
        .Field("Fraction", &T::Fraction)
        .Field("Offer", &T::Offer);
}
template <> constexpr auto Engine::Reflect::Describe<ZELVAN_OFFERS_TYPE(DungeonOfferMapping)>()
{
    using T = ZELVAN_OFFERS_TYPE(DungeonOfferMapping);
    return Record<T>("DungeonOfferMapping")
        .Field("DungeonId", &T::DungeonId)
        .Field("Fraction", &T::Fraction)
        .Field("IsHighVariant", &T::IsHighVariant);
}
template <> constexpr auto Engine::Reflect::Describe<ZELVAN_OFFERS_TYPE(DungeonClassOfferRow)>()
{
    using T = ZELVAN_OFFERS_TYPE(DungeonClassOfferRow);
    return Record<T>("DungeonClassOfferRow").Field("Class", &T::Class).Field("OfferId", &T::OfferId);
}
template <> constexpr auto Engine::Reflect::Describe<ZELVAN_OFFERS_TYPE(DungeonSpecialOfferPayload)>()
{
    return Scripts::Runtime::Shop::SpecialOffers::detail::DescribeClassOfferPayload<ZELVAN_OFFERS_TYPE(
        DungeonSpecialOfferPayload)>("DungeonSpecialOfferPayload");
}
template <> constexpr auto Engine::Reflect::Describe<ZELVAN_OFFERS_TYPE(PromotionGateSpecialOfferPayload)>()
{
    return Scripts::Runtime::Shop::SpecialOffers::detail::DescribeClassOfferPayload<ZELVAN_OFFERS_TYPE(
        PromotionGateSpecialOfferPayload)>("PromotionGateSpecialOfferPayload");
}
template <> constexpr auto Engine::Reflect::Describe<ZELVAN_OFFERS_TYPE(PremiumZoneOfferRow)>()
{
    using T = ZELVAN_OFFERS_TYPE(PremiumZoneOfferRow);
    return Record<T>("PremiumZoneOfferRow")
        .Field("FractionId", &T::FractionId)
        .Field("HighOfferId", &T::HighOfferId)
        .Field("LowOfferId", &T::LowOfferId);
}
template <> constexpr auto Engine::Reflect::Describe<ZELVAN_OFFERS_TYPE(PremiumZoneVisitedSpecialOfferPayload)>()
{
    return Scripts::Runtime::Shop::SpecialOffers::detail::DescribeClassOfferPayload<ZELVAN_OFFERS_TYPE(
        PremiumZoneVisitedSpecialOfferPayload)>("PremiumZoneVisitedSpecialOfferPayload");
}
template <> constexpr auto Engine::Reflect::Describe<ZELVAN_OFFERS_TYPE(DungeonEntryAdventureUnitSpecialOfferPayload)>()
{
    using T = ZELVAN_OFFERS_TYPE(DungeonEntryAdventureUnitSpecialOfferPayload);
    return Record<T>("DungeonEntryAdventureUnitSpecialOfferPayload")
        .Base<Scripts::Runtime::Shop::SpecialOffers::SpecialOfferPayload>();
}
template <> constexpr auto Engine::Reflect::Describe<ZELVAN_OFFERS_TYPE(AdventureCompletionData)>()
{
    using T = ZELVAN_OFFERS_TYPE(AdventureCompletionData);
    return Record<T>("AdventureCompletionData").Field("Timestamps", &T::Timestamps);
}
template <> constexpr auto Engine::Reflect::Describe<ZELVAN_OFFERS_TYPE(AdventureLastShownFactionOfferData)>()
{
    using T = ZELVAN_OFFERS_TYPE(AdventureLastShownFactionOfferData);
    return Record<T>("AdventureLastShownFactionOfferData").Field("FactionId", &T::FactionId);
}
template <> constexpr auto Engine::Reflect::Describe<ZELVAN_OFFERS_TYPE(AdventureFirstTimeCompletedData)>()
{
    using T = ZELVAN_OFFERS_TYPE(AdventureFirstTimeCompletedData);
    return Record<T>("AdventureFirstTimeCompletedData").Field("OfferShown", &T::OfferShown);
}

#define ZELVAN_DESCRIBE_OFFER_SETTINGS(Type)                                                                           \
    template <> constexpr auto Engine::Reflect::Describe<ZELVAN_OFFERS_TYPE(Type)>()                                   \
    {                                                                                                                  \
        return Scripts::Runtime::Shop::SpecialOffers::detail::DescribeSettings<ZELVAN_OFFERS_TYPE(Type)>(#Type);       \
    }
ZELVAN_DESCRIBE_OFFER_SETTINGS(ArenaSpecialOfferSettings)
ZELVAN_DESCRIBE_OFFER_SETTINGS(DungeonSpecialOfferSettings)
ZELVAN_DESCRIBE_OFFER_SETTINGS(PromotionGateSpecialOfferSettings)
ZELVAN_DESCRIBE_OFFER_SETTINGS(PremiumZoneVisitedSpecialOfferSettings)
ZELVAN_DESCRIBE_OFFER_SETTINGS(AdventureCompletionBasedSpecialOfferSettings)
ZELVAN_DESCRIBE_OFFER_SETTINGS(AdventureFirstTimeCompletedSpecialOfferSettings)
ZELVAN_DESCRIBE_OFFER_SETTINGS(AdventureFactionRestrictionBasedSpecialOfferSettings)
#undef ZELVAN_DESCRIBE_OFFER_SETTINGS

template <>
constexpr auto Engine::Reflect::Describe<ZELVAN_OFFERS_TYPE(DungeonEntryAdventureUnitSpecialOfferSettings)>()
{
    using T = ZELVAN_OFFERS_TYPE(DungeonEntryAdventureUnitSpecialOfferSettings);
    return Record<T>("DungeonEntryAdventureUnitSpecialOfferSettings")
        .Field("m_OfferSource", &T::m_OfferSource)
        .Field("m_DungeonMappings", &T::m_DungeonMappings);
}

#define ZELVAN_DESCRIBE_SCHEDULER(Type)                                                                                \
    Record<ZELVAN_OFFERS_TYPE(Type)>(#Type).Base<ZELVAN_OFFERS_TYPE(SpecialOfferScheduler)>()

template <> constexpr auto Engine::Reflect::Describe<ZELVAN_OFFERS_TYPE(ArenaSpecialOfferScheduler)>()
{
    using T = ZELVAN_OFFERS_TYPE(ArenaSpecialOfferScheduler);
    return ZELVAN_DESCRIBE_SCHEDULER(ArenaSpecialOfferScheduler).Field("m_FirstOfferScore", &T::m_FirstOfferScore);
}
template <> constexpr auto Engine::Reflect::Describe<ZELVAN_OFFERS_TYPE(DungeonSpecialOfferScheduler)>()
{
    using T = ZELVAN_OFFERS_TYPE(DungeonSpecialOfferScheduler);
    return ZELVAN_DESCRIBE_SCHEDULER(DungeonSpecialOfferScheduler).Field("m_Conditions", &T::m_Conditions);
}
template <> constexpr auto Engine::Reflect::Describe<ZELVAN_OFFERS_TYPE(PromotionGateSpecialOfferScheduler)>()
{
    using T = ZELVAN_OFFERS_TYPE(PromotionGateSpecialOfferScheduler);
    return ZELVAN_DESCRIBE_SCHEDULER(PromotionGateSpecialOfferScheduler).Field("m_Conditions", &T::m_Conditions);
}
template <> constexpr auto Engine::Reflect::Describe<ZELVAN_OFFERS_TYPE(PremiumZoneVisitedSpecialOfferScheduler)>()
{
    using T = ZELVAN_OFFERS_TYPE(PremiumZoneVisitedSpecialOfferScheduler);
    return ZELVAN_DESCRIBE_SCHEDULER(PremiumZoneVisitedSpecialOfferScheduler)
        .Field("m_MaxActiveOffers", &T::m_MaxActiveOffers)
        .Field("m_Conditions", &T::m_Conditions);
}
template <>
constexpr auto Engine::Reflect::Describe<ZELVAN_OFFERS_TYPE(DungeonEntryAdventureUnitSpecialOfferScheduler)>()
{
    using T = ZELVAN_OFFERS_TYPE(DungeonEntryAdventureUnitSpecialOfferScheduler);
    return ZELVAN_DESCRIBE_SCHEDULER(DungeonEntryAdventureUnitSpecialOfferScheduler)
        .Field("m_MaxActiveOffers", &T::m_MaxActiveOffers)
        .Field("m_Conditions", &T::m_Conditions);
}
template <>
constexpr auto Engine::Reflect::Describe<ZELVAN_OFFERS_TYPE(AdventureCompletionBasedSpecialOfferScheduler)>()
{
    using T = ZELVAN_OFFERS_TYPE(AdventureCompletionBasedSpecialOfferScheduler);
    return ZELVAN_DESCRIBE_SCHEDULER(AdventureCompletionBasedSpecialOfferScheduler)
        .Field("m_WindowHours", &T::m_WindowHours)
        .Field("m_TimestampsWithinWindow", &T::m_TimestampsWithinWindow)
        .Field("m_TimeWithoutTimeStampsVersion", &T::m_TimeWithoutTimeStampsVersion)
        .Field("m_DaysFromLastOffer", &T::m_DaysFromLastOffer);
}
template <>
constexpr auto Engine::Reflect::Describe<ZELVAN_OFFERS_TYPE(AdventureFirstTimeCompletedSpecialOfferScheduler)>()
{
    return ZELVAN_DESCRIBE_SCHEDULER(AdventureFirstTimeCompletedSpecialOfferScheduler);
}
template <>
constexpr auto Engine::Reflect::Describe<ZELVAN_OFFERS_TYPE(AdventureFactionRestrictionBasedSpecialOfferScheduler)>()
{
    return ZELVAN_DESCRIBE_SCHEDULER(AdventureFactionRestrictionBasedSpecialOfferScheduler);
}
#undef ZELVAN_DESCRIBE_SCHEDULER
#undef ZELVAN_OFFERS_TYPE
