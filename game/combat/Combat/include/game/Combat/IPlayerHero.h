#pragma once

#include "game/Combat/ForeignTypes.h"
#include "game/Combat/IUnitArmy.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class IHeroAbilityEffect;

    namespace Players
    {
        class Hero;
        class HeroProperties;
    } // namespace Players

    // A hero card definition wrapped with its owner's progress, army and battle mana.
    class IPlayerHero
    {
    public:
        virtual ~IPlayerHero() = default;
        // The hero card's id.
        virtual std::string Id() const = 0;
        virtual Players::Hero* Hero() const = 0;
        virtual int Level() const = 0;
        virtual void SetLevel(int level) = 0;
        virtual int Rank() const = 0;
        virtual int64_t Experience() const = 0;
        virtual void SetExperience(int64_t experience) = 0;
        virtual int StatsToDistribute() const = 0;
        virtual void SetStatsToDistribute(int points) = 0;
        virtual int CurrentMana() const = 0;
        virtual void SetCurrentMana(int mana) = 0;
        virtual bool IsMaxLevel() const = 0;
        virtual Players::HeroProperties& Properties() = 0;
        // Stat numbers: 1 Attack, 2 Defense, 3 Luck, 4 Leadership, 5 Magic.
        virtual void AddStat(int statNumber) = 0;

        // The army as an army of stacks of type S; none without an army. Asking for a
        // stack type other than the army's is a programming error (std::bad_cast).
        template <typename S> IUnitArmy<S>* GetArmy()
        {
            IUnitArmyBase* army = UntypedArmy();
            if (army == nullptr)
                return nullptr;
            auto* typed = dynamic_cast<IUnitArmy<S>*>(army);
            if (typed == nullptr)
                throw std::bad_cast();
            return typed;
        }

    protected:
        virtual IUnitArmyBase* UntypedArmy() = 0;
    };

    // The hero of a battle side.
    class IGamePlayHero : public virtual IPlayerHero
    {
    public:
        virtual ::Scripts::Runtime::Spells::SpellBook* Spells() = 0;
        // Unit card id to army slot.
        virtual std::unordered_map<int, int>& StackPositions() = 0;
        virtual IUnitArmyBase* Units() = 0;
        // The runtime ability effects of this battle.
        virtual std::vector<std::shared_ptr<IHeroAbilityEffect>>& AbilityEffects() = 0;
        virtual std::vector<std::shared_ptr<IHeroAbilityEffect>> CreateAbilityEffects() = 0;
        virtual void AddAbility(std::shared_ptr<IHeroAbilityEffect> effect) = 0;
        virtual void RemoveAbility(IHeroAbilityEffect* effect) = 0;
        virtual void RefreshMana() = 0;
    };
} // namespace External_Assets::HexCombat::Scripts::Core
