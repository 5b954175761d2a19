#pragma once

#include "game/AnalyticsEvents/DirectAnalyticsEvent.h"

#include <cstdint>

namespace External_Assets::HexCombat::Scripts::Core::Players
{
    class HeroAbilitySetup;
}

namespace Scripts::Events
{
    class HeroLevelUpArgs;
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

namespace Scripts::Runtime::AnalyticsEvents
{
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
        Player::IPlayerHeroes* m_PlayerHeroes = nullptr;
    };
} // namespace Scripts::Runtime::AnalyticsEvents
