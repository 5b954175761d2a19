#pragma once

#include "engine/async/Task.h"
#include "game/Units/BuffConflictCondition.h"
#include "game/Units/CombatTypes.h"

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace Scripts::Runtime::Units
{
    class IUnitEffects;
    class UnitBuffTemplate;

    // The buffs and debuffs on one battle unit, in the order they arrived: it refreshes or
    // replaces a buff of a kind already present, holds back buffs a conflict rule forbids,
    // counts durations down, runs the start-of-turn effects and tints the unit while a
    // timed buff is on it.
    //
    // A duration above 0 is timed and expires when the countdown reaches exactly 0; a
    // negative duration lasts the battle; 0 is not active and becomes permanent at the
    // first countdown.
    class UnitBuffsCollection
    {
    public:
        // Finds the unit's visual effects among the children of its scene object.
        explicit UnitBuffsCollection(IUnit* unit);
        UnitBuffsCollection(IUnit* unit, IUnitEffects* effects);

        UnitBuffsCollection& WithConflictingConditions(
            std::initializer_list<std::shared_ptr<BuffConflictCondition>> conditions);

        // Refresh, replace, hold back or apply. False when it only refreshed a buff of the
        // same kind that is at least as strong.
        bool AddBuff(IUnitBuffPtr buff);
        // Appends, applies and tints.
        void ApplyBuff(IUnitBuffPtr buff);
        // Takes the first occurrence out of the list and undoes the buff (also when it was
        // not in the list); a buff that was not permanent untints the unit.
        void RemoveBuff(IUnitBuff* buff);
        // Undoes every buff; they stay in the list.
        void UndoAll();
        // The once-per-battle-turn countdown.
        void UnitTurnEnded();
        // Releases held buffs whose conflict has ended and, unless this is an extra turn,
        // runs every buff's start-of-turn effect and waits for all of them.
        Engine::Task<void> UnitStartedPlay(bool extraTurn);
        // Every buff from the last to the first, so one may remove itself.
        void UnitDefending(IUnit* defender, IUnit* attacker, AttackResultPtr damage);
        void OnUnitDied();

        // A buff with a duration above 0 is present.
        bool HasActiveBuff() const;
        bool ContainsBuff(const UnitBuffTemplate* buffTemplate, bool onlyActive) const;

        // Class queries; derived classes match their bases.
        template <typename T> bool ContainsBuff() const { return GetBuff<T>() != nullptr; }

        template <typename T> T* GetBuff() const
        {
            for (const auto& buff : m_Buffs)
                if (auto* found = dynamic_cast<T*>(buff.get()))
                    return found;
            return nullptr;
        }

        // A new list, so the caller may remove buffs while walking it.
        template <typename T> std::vector<std::shared_ptr<T>> GetBuffs() const
        {
            std::vector<std::shared_ptr<T>> found;
            for (const auto& buff : m_Buffs)
                if (auto typed = std::dynamic_pointer_cast<T>(buff))
                    found.push_back(std::move(typed));
            return found;
        }

        // The list itself.
        size_t Count() const { return m_Buffs.size(); }
        const IUnitBuffPtr& operator[](size_t index) const { return m_Buffs.at(index); }
        auto begin() const { return m_Buffs.begin(); }
        auto end() const { return m_Buffs.end(); }
        bool Contains(const IUnitBuff* buff) const;
        // Takes the first occurrence out of the list, without undoing it.
        bool Remove(const IUnitBuff* buff);
        void Clear() { m_Buffs.clear(); }

        // Buffs held back, each with the rule that holds it.
        const std::vector<std::pair<std::shared_ptr<BuffConflictCondition>, IUnitBuffPtr>>& DelayedBuffs() const
        {
            return m_DelayedBuffs;
        }

    private:
        std::vector<IUnitBuffPtr> m_Buffs;
        IUnit* m_Unit;
        IUnitEffects* m_Effects;
        std::vector<std::pair<std::shared_ptr<BuffConflictCondition>, IUnitBuffPtr>> m_DelayedBuffs;
        std::vector<std::shared_ptr<BuffConflictCondition>> m_ConflictBuffs;
    };
} // namespace Scripts::Runtime::Units
