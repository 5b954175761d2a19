#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "framework/Currencies/CurrencyChange.h"
#include "game/Combat/Players/HeroAbility.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/PlayerArmy/IPlayerArmy.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvel::Framework::MetaCards
{
    class IConcreteCard;
}

namespace Scripts::Runtime::Player
{
    // The heroes the player owns: which one leads the army, the stacks each leads and in which
    // slot, and their experience, levels, ranks and ability levels. Every change is saved at once.
    class IPlayerHeroes : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IPlayerHeroes, Korvel::Framework::Core::IService);

        using Hero = External_Assets::HexCombat::Scripts::Core::Players::Hero;
        using HeroAbility = External_Assets::HexCombat::Scripts::Core::Players::HeroAbility;
        using IPlayerHero = External_Assets::HexCombat::Scripts::Core::IPlayerHero;
        using CardsPlayerHero = Scripts::Cards::CardsPlayerHero;
        using CurrencyChange = Korvel::Framework::Currencies::CurrencyChange;

        // The army slots a hero can fill at the best arena rank reached.
        virtual int32_t HeroUnitSlots() const = 0;
        // The hero leading the army; null while no hero is owned.
        virtual CardsPlayerHero* PlayerHero() const = 0;
        virtual const std::vector<std::shared_ptr<CardsPlayerHero>>& PlayerHeroes() const = 0;
        // Puts the player army's stack of the unit into the selected hero's army (when not there
        // yet) at the slot; the slot is not checked. std::invalid_argument when the player army
        // has no such stack.
        virtual void AddUnitToHero(int32_t unitId, int32_t slotIndex) = 0;
        virtual void RemoveUnitFromHero(int32_t unitId) = 0;
        virtual void AddHeroExperience(int32_t experience) = 0;
        virtual void AddHeroExperience(CardsPlayerHero& hero, int64_t experience) = 0;
        // The cumulative experience at which the hero's next level starts.
        virtual int64_t GetNextLevelExperience(const CardsPlayerHero& hero) const = 0;
        virtual void ChangeHero(IPlayerHero* hero) = 0;
        virtual std::vector<ArmyStackCard> GetHeroCardArmy() = 0;
        virtual bool TryToGetHero(const Hero& hero, std::shared_ptr<CardsPlayerHero>& found) const = 0;
        virtual bool TryToGetHero(int32_t heroId, std::shared_ptr<CardsPlayerHero>& found) const = 0;
        // Copies of a hero card; a hero not owned yet joins with at least one. std::out_of_range
        // for an id the hero settings do not know.
        virtual void AddHero(int32_t heroId, int32_t count) = 0;
        // The smallest slot the selected hero does not use; -1 when all are used.
        virtual int32_t GetFreeSlotPosition() const = 0;
        virtual bool CanUpgradeHeroRank(IPlayerHero* hero) const = 0;
        virtual bool HaveEnoughCurrencyForUpgrade(Korvel::Framework::MetaCards::IConcreteCard& hero,
                                                  const std::optional<std::string>& checkSource) = 0;
        // Neither upgrade checks affordability: callers ask the Can/Have checks first.
        virtual void UpgradeHeroRank(IPlayerHero* hero, bool freeUpdate) = 0;
        virtual void UpgradeAbility(HeroAbility& ability, int32_t levelSetupLevel, bool isFree) = 0;
        virtual std::vector<CurrencyChange> GetAbilityUpgradeCost(const HeroAbility& ability,
                                                                  int32_t levelSetupLevel) const = 0;
        virtual bool CanUpgradeAbility(const HeroAbility& ability, int32_t level, int32_t heroRank) const = 0;
        // std::out_of_range for a level the ability does not have.
        virtual int32_t GetRequiredRankForAbilityLevel(const HeroAbility& ability, int32_t level) const = 0;
        virtual bool HaveAbilityUpgradeCost(const HeroAbility& ability, int32_t level) = 0;
        // The owned hero with that id, or null.
        virtual std::shared_ptr<Korvel::Framework::MetaCards::IConcreteCard> GetZelvanCard(
            int32_t heroCardId) const = 0;
    };
} // namespace Scripts::Runtime::Player
