#pragma once

#include "engine/core/Event.h"
#include "engine/core/MathCs.h"
#include "game/Combat/IHeroAbilityEffect.h"
#include "game/Combat/IPlayerHero.h"
#include "game/Combat/Players/Hero.h"
#include "game/Combat/Players/HeroAbility.h"
#include "game/Combat/Players/HeroConstants.h"
#include "game/Combat/Players/HeroProperties.h"
#include "game/Combat/Players/MergeHelper.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core::Players
{
    // Raised after a stat point is spent.
    struct PlayerHeroChange
    {
        IPlayerHero* Hero = nullptr;
        int32_t StatChanged = 0;
    };

    namespace detail
    {
        // The hero properties that follow from the hero's current statistics.
        void AddStatProperties(HeroProperties& properties, const IPlayerHero& hero);
    } // namespace detail

    // A hero card definition wrapped with its owner's level, experience, rank, unspent
    // stat points, abilities, army (of type Army, stacks of type S) and battle mana. Army
    // must be an IUnitArmy<S> with Clone(). The properties read the hero's statistics at
    // every read, so they are bound to this object: it is not copyable (use Copy).
    template <typename S, typename Army> class BasePlayerHero : public virtual IPlayerHero
    {
    public:
        BasePlayerHero() : Units(std::make_shared<Army>()) { detail::AddStatProperties(m_HeroProperties, *this); }

        BasePlayerHero(const BasePlayerHero&) = delete;
        BasePlayerHero& operator=(const BasePlayerHero&) = delete;

        Engine::Event<IPlayerHero*, const PlayerHeroChange&> OnHeroStatsChange;

        // The hero card's id as text.
        std::string Id() const override { return hero != nullptr ? std::to_string(hero->Id()) : std::string(); }
        Players::Hero* Hero() const override { return hero.get(); }
        void SetHero(std::shared_ptr<Players::Hero> definition) { hero = std::move(definition); }

        int Level() const override { return level; }
        void SetLevel(int value) override { level = value; }
        int Rank() const override { return rank; }
        void SetRank(int value) { rank = value; }
        int64_t Experience() const override { return experience; }
        void SetExperience(int64_t value) override { experience = value; }
        int StatsToDistribute() const override { return statsToDistribute; }
        void SetStatsToDistribute(int value) override { statsToDistribute = value; }
        int CurrentMana() const override { return m_CurrentMana; }
        // Stored unchanged, without bounds.
        void SetCurrentMana(int mana) override { m_CurrentMana = mana; }
        HeroProperties& Properties() override { return m_HeroProperties; }
        const HeroProperties& Properties() const { return m_HeroProperties; }

        // Magic x 2 + 10.
        static int GetMaxMana(const Players::Hero& definition)
        {
            return definition.Stats.Magic * HeroConstants::HeroMagicToManaModifier + HeroConstants::HeroMagicBaseMana;
        }

        // Adds one point to the stat (Magic also refreshes the mana) and spends a point
        // whatever the number; neither the maximum nor the points left are checked.
        void AddStat(int statNumber) override
        {
            if (hero != nullptr)
                if (int32_t* stat = hero->Stats.Find(statNumber))
                {
                    *stat += 1;
                    if (statNumber == 5)
                        RefreshMana();
                }
            statsToDistribute -= 1;
            OnHeroStatsChange.Invoke(this, PlayerHeroChange{this, statNumber});
        }

        void SetStat(int statNumber, int value)
        {
            if (hero == nullptr)
                return;
            if (int32_t* stat = hero->Stats.Find(statNumber))
            {
                *stat = value;
                if (statNumber == 5)
                    RefreshMana();
            }
        }

        // (current, maximum); (0, 0) for another number.
        std::pair<int, int> GetStat(int statNumber) const
        {
            if (hero == nullptr)
                return {0, 0};
            const int32_t* current = hero->Stats.Find(statNumber);
            const int32_t* maximum = hero->MaxsStats.Find(statNumber);
            if (current == nullptr || maximum == nullptr)
                return {0, 0};
            return {*current, *maximum};
        }

        void SetStats(const HeroStats& stats)
        {
            if (hero != nullptr)
                hero->Stats.SetAll(stats);
            RefreshMana();
        }

        // Full mana: the MaxMana property truncated toward zero.
        virtual void RefreshMana()
        {
            m_CurrentMana = Engine::MathCs::TruncToInt(m_HeroProperties[HeroPropertyType::MaxMana].Value());
        }

        // The effects of the unlocked abilities at their levels, merged where they can.
        virtual std::vector<std::shared_ptr<IHeroAbilityEffect>> CreateAbilityEffects()
        {
            std::vector<std::shared_ptr<IHeroAbilityEffect>> effects;
            for (const HeroAbility& ability : Abilities)
            {
                if (!ability.Unlocked || ability.Settings == nullptr)
                    continue;
                for (auto& effect : ability.Settings->CreateAbilityEffects(ability.AbilityLevel))
                    effects.push_back(std::move(effect));
            }
            return MergeHelper::Merge(effects);
        }

        // Takes the other hero's progress, mana, a clone of its army and copies of its
        // abilities; the definition, the properties and the listeners stay as they are.
        void Copy(const BasePlayerHero& other)
        {
            level = other.level;
            experience = other.experience;
            statsToDistribute = other.statsToDistribute;
            rank = other.rank;
            m_CurrentMana = other.m_CurrentMana;
            Units = other.Units != nullptr ? other.Units->Clone() : nullptr;
            Abilities.clear();
            for (const HeroAbility& ability : other.Abilities)
                Abilities.push_back(HeroAbility{ability.Settings, ability.AbilityLevel, ability.Unlocked});
        }

        // The hero's army; an empty army on construction.
        std::shared_ptr<Army> Units;
        // The abilities the hero owns.
        std::vector<HeroAbility> Abilities;

    protected:
        IUnitArmyBase* UntypedArmy() override { return Units.get(); }

        std::shared_ptr<Players::Hero> hero;
        int32_t level = 0;
        int64_t experience = 0;
        int32_t statsToDistribute = 0;
        int32_t rank = 0;

    private:
        int32_t m_CurrentMana = 0;
        HeroProperties m_HeroProperties;
    };
} // namespace External_Assets::HexCombat::Scripts::Core::Players
