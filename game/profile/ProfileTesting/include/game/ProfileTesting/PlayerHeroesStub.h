/*
 * Serves hero queries from two public fields, the leading hero and the slot count, and answers the
 * rest with constants. The answers are not kept consistent with each other: setting the leader
 * does not add it to the hero list, and the slot count does not affect the free slot position. A
 * test that needs such answers to agree overrides them together.
 */
#pragma once

#include "game/HeroCards/IPlayerHeroes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Scripts::Testing
{
    // The player's heroes as a test sets them: `Selected` leads, `UnitSlots` army slots, every
    // other question has an empty answer and every change is ignored. A test derives from it
    // and answers only what it looks at.
    class PlayerHeroesStub : public Scripts::Runtime::Player::IPlayerHeroes
    {
    public:
        ENGINE_DECLARE_BASES(PlayerHeroesStub, IPlayerHeroes);

        // Null until a test sets it, so by default the player has no leading hero.
        std::shared_ptr<CardsPlayerHero> Selected;
        int32_t UnitSlots = 4;

        int32_t HeroUnitSlots() const override { return UnitSlots; }
        // Lends a plain pointer without sharing ownership. Replacing Selected can leave an earlier
        // result dangling if nothing else holds that hero.
        CardsPlayerHero* PlayerHero() const override { return Selected.get(); }
        const std::vector<std::shared_ptr<CardsPlayerHero>>& PlayerHeroes() const override { return m_None; }
        void AddUnitToHero(int32_t, int32_t) override {}
        void RemoveUnitFromHero(int32_t) override {}
        void AddHeroExperience(int32_t) override {}
        void AddHeroExperience(CardsPlayerHero&, int64_t) override {}
        int64_t GetNextLevelExperience(const CardsPlayerHero&) const override { return 0; }
        void ChangeHero(IPlayerHero*) override {}
        std::vector<Scripts::Runtime::Player::ArmyStackCard> GetHeroCardArmy() override { return {}; }
        // The output pointer is left untouched, so a caller must look at the returned value first.
        bool TryToGetHero(const Hero&, std::shared_ptr<CardsPlayerHero>&) const override { return false; }
        bool TryToGetHero(int32_t, std::shared_ptr<CardsPlayerHero>&) const override { return false; }
        void AddHero(int32_t, int32_t) override {}
        // Reports -1 even though HeroUnitSlots() answers 4 by default; neither is worked out from
        // the other.
        int32_t GetFreeSlotPosition() const override { return -1; }
        bool CanUpgradeHeroRank(IPlayerHero*) const override { return false; }
        bool HaveEnoughCurrencyForUpgrade(Korvel::Framework::MetaCards::IConcreteCard&,
                                          const std::optional<std::string>&) override
        {
            return false;
        }
        void UpgradeHeroRank(IPlayerHero*, bool) override {}
        void UpgradeAbility(HeroAbility&, int32_t, bool) override {}
        std::vector<CurrencyChange> GetAbilityUpgradeCost(const HeroAbility&, int32_t) const override { return {}; }
        bool CanUpgradeAbility(const HeroAbility&, int32_t, int32_t) const override { return false; }
        int32_t GetRequiredRankForAbilityLevel(const HeroAbility&, int32_t) const override { return 0; }
        // False although GetAbilityUpgradeCost lists no cost, so upgrades stay unaffordable until
        // a test overrides this.
        bool HaveAbilityUpgradeCost(const HeroAbility&, int32_t) override { return false; }
        std::shared_ptr<Korvel::Framework::MetaCards::IConcreteCard> GetZelvanCard(int32_t) const override
        {
            return nullptr;
        }

    private:
        // Never filled. It is a member because PlayerHeroes returns a reference, which must
        // outlive the call.
        std::vector<std::shared_ptr<CardsPlayerHero>> m_None;
    };
} // namespace Scripts::Testing
