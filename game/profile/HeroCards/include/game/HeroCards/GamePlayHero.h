#pragma once

#include "game/Combat/IHeroAbilityEffect.h"
#include "game/Combat/IPlayerHero.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/Spells/DynamicHeroSpell.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Scripts::Cards
{
    // The hero a battle side fights with: a copy of an owned hero with the battle's spell book and
    // ability effects. The copy works on a clone of the definition and of the army, but shares the
    // owned hero's slot map and upgrade details.
    class GamePlayHero : public CardsPlayerHero, public External_Assets::HexCombat::Scripts::Core::IGamePlayHero
    {
    public:
        using IHeroAbilityEffect = External_Assets::HexCombat::Scripts::Core::IHeroAbilityEffect;

        explicit GamePlayHero(std::shared_ptr<HeroDefinition> hero);

        // The battle copy of an owned hero.
        static std::shared_ptr<GamePlayHero> Create(const CardsPlayerHero& cardHero);

        Runtime::Spells::SpellBook* Spells() override { return &m_Spells; }
        std::unordered_map<int, int>& StackPositions() override { return CardsPlayerHero::StackPositions(); }
        External_Assets::HexCombat::Scripts::Core::IUnitArmyBase* Units() override
        {
            return CardsPlayerHero::Units.get();
        }
        std::vector<std::shared_ptr<IHeroAbilityEffect>>& AbilityEffects() override { return m_AbilityEffects; }
        void SetAbilityEffects(std::vector<std::shared_ptr<IHeroAbilityEffect>> effects)
        {
            m_AbilityEffects = std::move(effects);
        }
        std::vector<std::shared_ptr<IHeroAbilityEffect>> CreateAbilityEffects() override
        {
            return CardsPlayerHero::CreateAbilityEffects();
        }
        void AddAbility(std::shared_ptr<IHeroAbilityEffect> effect) override;
        // Removes the effect when it is there.
        void RemoveAbility(IHeroAbilityEffect* effect) override;
        void RefreshMana() override { CardsPlayerHero::RefreshMana(); }

    private:
        Runtime::Spells::SpellBook m_Spells;
        std::vector<std::shared_ptr<IHeroAbilityEffect>> m_AbilityEffects;
    };
} // namespace Scripts::Cards
