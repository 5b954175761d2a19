/*
 * Ties a dungeon entry to one of the bundles a premium-zone setting already holds, so no offer is
 * defined here a second time. The settings carry the link to that source and the table from
 * dungeon to faction and variant, and TryGetOffer resolves a dungeon id through both. The
 * scheduler keeps the entered dungeon as pending state between the enter event and the later calls
 * that decide on an offer and fetch it from the settings. The Describe specialisations at the end
 * list the designer fields for reflection.
 */
#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/reflect/Describe.h"
#include "game/EventSpecialOffers/PremiumZoneVisitedSpecialOfferScheduler.h"
#include "game/Heroes/Fraction.h"
#include "game/SpecialOffers/ConditionalSpecialOffersScheduler.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Scripts::Runtime::Dungeons
{
    // Forward declarations are enough because this header only uses pointers to these types; code
    // that reads their members has to include the full definitions.
    class IDungeonEvents;
    struct DungeonData;
} // namespace Scripts::Runtime::Dungeons

namespace Scripts::Runtime::Shop::SpecialOffers
{
    // Which premium-zone bundle a dungeon's entry offers.
    struct DungeonOfferMapping
    {
        // Key of the lookup. Several rows may carry the same id, but TryGetOffer takes the first
        // of them.
        int32_t DungeonId = 0;
        // Chooses the definition in the source setting; the source's first definition of this
        // faction supplies the bundle.
        Engine::AssetLink<Heroes::Fraction> Fraction;
        // True takes the high offer of the faction's definition and false, the default, the low
        // one.
        bool IsHighVariant = false;
    };

    // Adds no fields to the base payload: the choice by dungeon needs the mapping table, which
    // lives in the settings rather than here.
    class DungeonEntryAdventureUnitSpecialOfferPayload final : public SpecialOfferPayload
    {
    public:
        ENGINE_DECLARE_BASES(DungeonEntryAdventureUnitSpecialOfferPayload, SpecialOfferPayload);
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
        // Row order matters. If dungeon 7 is listed first with the high variant and again with the
        // low one, TryGetOffer(7) resolves through the high row, so a new row for a dungeon
        // already listed has to go above the old one to take effect there.
        std::vector<DungeonOfferMapping> m_DungeonMappings;

    protected:
        // The mapped offers of the source, each id once.
        void OnCollectOffers(SpecialOfferList& result) const override;
    };

    // The premium-zone bundle mapped to a dungeon when the player enters it; it shares the
    // premium zones' limit of active bundles.
    class DungeonEntryAdventureUnitSpecialOfferScheduler final
        : public Engine::DataAssetOf<DungeonEntryAdventureUnitSpecialOfferScheduler,
                                     ConditionalSpecialOffersScheduler<DungeonEntryAdventureUnitSpecialOfferSettings,
                                                                       DungeonEntryAdventureUnitSpecialOfferPayload>>
    {
    public:
        // Entry point for the dungeon event. The argument is a plain pointer to a type that is
        // only forward declared here, and what outlives the call in this class is an id, not the
        // dungeon data.
        void HandleDungeonEnter(Dungeons::DungeonData* dungeonData);
        // Returns a copy, so a caller can't change the pending state; an empty result means that
        // no dungeon is waiting for an offer.
        std::optional<int32_t> PendingDungeon() const { return m_PendingDungeonId; }

        // Designer field.
        int32_t m_MaxActiveOffers = 2;

    protected:
        void OnInitialize(Boothstrap::IZelvanGameContext& context,
                          DungeonEntryAdventureUnitSpecialOfferPayload& payload) override;
        void OnDeinitialize() override;
        // Of the arguments only the active offers are named, as they are what the shared limit in
        // m_MaxActiveOffers is measured against; the payload, time and conditions stay unnamed.
        bool OnShouldAddOffer(const DungeonEntryAdventureUnitSpecialOfferPayload&, Engine::DateTime,
                              const ISpecialOfferConditions&, const SpecialOfferList& activeOffers) override;
        // The setting is the only named argument: it holds the mappings that turn the pending
        // dungeon into an offer.
        std::shared_ptr<ISpecialOffer> OnGetNewOffer(DungeonEntryAdventureUnitSpecialOfferSettings& setting,
                                                     const SpecialOfferList&, const SpecialOfferList&) override;
        void OnStartOffer(ISpecialOffer* offer, Engine::DateTime startedAt) override;

    private:
        // Optional rather than a reserved number, so that an id of 0, which is also the default of
        // a mapping row, stays distinct from having no dungeon.
        std::optional<int32_t> m_PendingDungeonId;
        // Plain pointer without ownership; destroying the scheduler doesn't destroy the event
        // source. It is null until set.
        Dungeons::IDungeonEvents* m_DungeonEvents = nullptr;
    };
} // namespace Scripts::Runtime::Shop::SpecialOffers

// The specialisation has to be visible before the first use that would instantiate Describe for
// this type, which is why it sits in the header right after the types. The recorded names are
// separate strings, so renaming a member doesn't change them.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::DungeonOfferMapping>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::DungeonOfferMapping;
    return Record<T>("DungeonOfferMapping")
        .Field("DungeonId", &T::DungeonId)
        .Field("Fraction", &T::Fraction)
        .Field("IsHighVariant", &T::IsHighVariant);
}

template <>
constexpr auto Engine::Reflect::Describe<
    Scripts::Runtime::Shop::SpecialOffers::DungeonEntryAdventureUnitSpecialOfferPayload>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::DungeonEntryAdventureUnitSpecialOfferPayload;
    return Record<T>("DungeonEntryAdventureUnitSpecialOfferPayload")
        .Base<Scripts::Runtime::Shop::SpecialOffers::SpecialOfferPayload>();
}

template <>
constexpr auto Engine::Reflect::Describe<
    Scripts::Runtime::Shop::SpecialOffers::DungeonEntryAdventureUnitSpecialOfferSettings>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::DungeonEntryAdventureUnitSpecialOfferSettings;
    return Record<T>("DungeonEntryAdventureUnitSpecialOfferSettings")
        .Field("m_OfferSource", &T::m_OfferSource)
        .Field("m_DungeonMappings", &T::m_DungeonMappings);
}

template <>
constexpr auto Engine::Reflect::Describe<
    Scripts::Runtime::Shop::SpecialOffers::DungeonEntryAdventureUnitSpecialOfferScheduler>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::DungeonEntryAdventureUnitSpecialOfferScheduler;
    // The base named here is SpecialOfferScheduler, not the conditional template in between, so
    // the inherited m_Conditions is listed by hand. The pending dungeon and the event pointer are
    // run-time state and are left out.
    return Record<T>("DungeonEntryAdventureUnitSpecialOfferScheduler")
        .Base<Scripts::Runtime::Shop::SpecialOffers::SpecialOfferScheduler>()
        .Field("m_MaxActiveOffers", &T::m_MaxActiveOffers)
        .Field("m_Conditions", &T::m_Conditions);
}
