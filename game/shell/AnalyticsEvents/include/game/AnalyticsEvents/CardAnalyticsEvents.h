/*
 * Reports progress of unit cards, heroes and hero abilities. The kinds are handed the game context
 * in Initialize, and their handlers run while a change is being delivered. The inherited Send
 * creates the event, lets the handler fill in its parameters and tracks it at once; a standard
 * exception on the way is logged and costs only that event. Several kinds take the same
 * CardChangeArgs, so each handler has to pick out the sort of change it reports.
 */
#pragma once

#include "game/AnalyticsEvents/DirectAnalyticsEvent.h"

#include <cstdint>
#include <string>

namespace External_Assets::HexCombat::Scripts::Core::Players
{
    class HeroAbilitySetup;
}

namespace Scripts::Events
{
    class HeroLevelUpArgs;
    // A forward declaration is enough for the by-value parameters below, because a function
    // declaration may name an incomplete type. Code that defines or calls these handlers needs the
    // full struct.
    struct CardChangeArgs;
} // namespace Scripts::Events

namespace Scripts::Runtime::Cards::Units
{
    class IZelvanUnitCardService;
}

namespace Scripts::Runtime::Player
{
    class IPlayerHeroes;
}

namespace Scripts::Runtime::Configuration
{
    class IZelvanConfiguration;
}

namespace Scripts::Runtime::Map
{
    class IMapService;
}

namespace Scripts::Events
{
    class PlayerMovedArenaArgs;
}

namespace Scripts::Runtime::AnalyticsEvents
{
    // "unit_unlock": a new arena unlocks unit cards, or a first unit card came from elsewhere.
    class UnitUnlockAnalyticsEvent final : public DirectAnalyticsEvent
    {
    public:
        // The name is fixed here, not chosen by the creator. EventName returns it, and it also
        // identifies the event in the log when sending fails.
        explicit UnitUnlockAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider)
            : DirectAnalyticsEvent(eventProvider, "unit_unlock")
        {
        }
        // Subscriptions belong in the inherited m_Messages, since that is what the base's
        // DeInitialize stops; one held elsewhere would go on calling the handler.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;

    private:
        // The first of two routes to the same event: one arena move can unlock several cards. The
        // argument is a raw pointer, so read it during delivery and do not keep it.
        void OnArenaMoved(Scripts::Events::PlayerMovedArenaArgs* args);
        // The second route, for a card that did not come from an arena move. Only a first card
        // counts as an unlock; further copies are the business of "unit_gained".
        void OnCardChanged(Scripts::Events::CardChangeArgs args);
        Configuration::IZelvanConfiguration* m_Config = nullptr;
        Cards::Units::IZelvanUnitCardService* m_UnitService = nullptr;
        Map::IMapService* m_MapService = nullptr;
    };

    // "unit_promote": a unit card was promoted to a variant.
    class UnitPromoteAnalyticsEvent final : public DirectAnalyticsEvent
    {
    public:
        explicit UnitPromoteAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider)
            : DirectAnalyticsEvent(eventProvider, "unit_promote")
        {
        }
        void Initialize(Boothstrap::IZelvanGameContext& context) override;

        // The scene of the promotion gate's map, else of the dungeon, that rewards the card's
        // promotion; "none" when neither does.
        static std::string PromotionPlace(int32_t cardId);

    private:
        // Concerned with a promotion to a variant; added copies and levels have kinds of their own
        // below.
        void OnCardChanged(Scripts::Events::CardChangeArgs args);
        Cards::Units::IZelvanUnitCardService* m_UnitService = nullptr;
    };

    // "unit_gained": copies of a unit card were gained.
    class UnitGainedAnalyticsEvent final : public DirectAnalyticsEvent
    {
    public:
        explicit UnitGainedAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider)
            : DirectAnalyticsEvent(eventProvider, "unit_gained")
        {
        }
        void Initialize(Boothstrap::IZelvanGameContext& context) override;

    private:
        void OnCardChanged(Scripts::Events::CardChangeArgs args);
        Cards::Units::IZelvanUnitCardService* m_UnitService = nullptr;
    };

    // "unit_level_up": a unit card gained levels.
    class UnitLevelUpAnalyticsEvent final : public DirectAnalyticsEvent
    {
    public:
        explicit UnitLevelUpAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider)
            : DirectAnalyticsEvent(eventProvider, "unit_level_up")
        {
        }
        void Initialize(Boothstrap::IZelvanGameContext& context) override;

    private:
        void OnCardChanged(Scripts::Events::CardChangeArgs args);
        Cards::Units::IZelvanUnitCardService* m_UnitService = nullptr;
    };

    // "hero_level_up".
    class HeroLevelUpAnalyticsEvent final : public DirectAnalyticsEvent
    {
    public:
        explicit HeroLevelUpAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider)
            : DirectAnalyticsEvent(eventProvider, "hero_level_up")
        {
        }
        void Initialize(Boothstrap::IZelvanGameContext& context) override;

    private:
        // This kind stores no service pointer, so the message itself has to say which hero
        // levelled up.
        void OnLeveledUp(Scripts::Events::HeroLevelUpArgs* args);
    };

    // "hero_ability_level_up": an ability of an owned hero gained a level.
    class HeroAbilityLevelUpAnalyticsEvent final : public DirectAnalyticsEvent
    {
    public:
        explicit HeroAbilityLevelUpAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider)
            : DirectAnalyticsEvent(eventProvider, "hero_ability_level_up")
        {
        }
        void Initialize(Boothstrap::IZelvanGameContext& context) override;

    private:
        void OnAbilityLeveledUp(External_Assets::HexCombat::Scripts::Core::Players::HeroAbilitySetup* ability,
                                int32_t level);
        // The signal carries an ability and a level but no separate hero argument; this service
        // gives access to the heroes the player owns.
        Player::IPlayerHeroes* m_PlayerHeroes = nullptr;
    };

    // "hero_rank_up": an owned hero card ranked up.
    class HeroRankUpAnalyticsEvent final : public DirectAnalyticsEvent
    {
    public:
        explicit HeroRankUpAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider)
            : DirectAnalyticsEvent(eventProvider, "hero_rank_up")
        {
        }
        void Initialize(Boothstrap::IZelvanGameContext& context) override;

    private:
        void OnCardChanged(Scripts::Events::CardChangeArgs args);
        // Lets the handler keep to cards of owned heroes, as a CardChangeArgs can also describe a
        // unit card.
        Player::IPlayerHeroes* m_PlayerHeroes = nullptr;
    };
} // namespace Scripts::Runtime::AnalyticsEvents
