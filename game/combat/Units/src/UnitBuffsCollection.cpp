/*
 * Holds the buffs on one unit and drives them through its turns. AddBuff refreshes or replaces a
 * running buff of the same template, holds back one that a conflict condition blocks, or applies
 * it. UnitStartedPlay releases held buffs once their conflict is gone and then runs the turn-start
 * effects; UnitTurnEnded counts durations down and undoes what has run out. The active and the
 * held list are separate, and the queries look at the active one. The unit's tint follows buffs
 * being applied and removed, if an effects component was found.
 */
#include "game/Units/UnitBuffsCollection.h"

#include "game/Units/ControlDebuffs.h"
#include "game/Units/IUnitEffects.h"
#include "game/Units/StatBuffs.h"
#include "game/Units/UnitBuffTemplate.h"

#include "engine/async/WhenAll.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cstdlib>

namespace Scripts::Runtime::Units
{
    namespace
    {
        IUnitEffects* FindEffects(IUnit* unit)
        {
            if (unit == nullptr)
                return nullptr;
            const Engine::Component* component = unit->MonoObject();
            if (component == nullptr || component->Owner() == nullptr)
                return nullptr;
            // The effects component may sit on a child object of the unit rather than beside it.
            return component->Owner()->GetComponentInChildren<IUnitEffects>(true);
        }

        bool IsTransparentBlack(Engine::Color color)
        {
            // Alpha counts too, so opaque black is still a real tint, while a colour left at zero
            // in all four channels means no tint.
            return color.r * color.r + color.g * color.g + color.b * color.b + color.a * color.a < 1e-10f;
        }
    } // namespace

    // A movement buff conflicts while the unit is entangled or stunned; other buffs pass.
    bool MovementBuffConflictCondition::IsConflicted(const IUnitBuff* buff, const UnitBuffsCollection& collection) const
    {
        if (dynamic_cast<const MovementBuff*>(buff) == nullptr)
            return false;
        return collection.ContainsBuff<EntanglementDebuff>() || collection.ContainsBuff<StunDebuff>();
    }

    // The effects are looked up during construction, so the unit's scene object and its children
    // should exist by then. Without them the collection still works, but shows no tint.
    UnitBuffsCollection::UnitBuffsCollection(IUnit* unit) : UnitBuffsCollection(unit, FindEffects(unit)) {}

    UnitBuffsCollection::UnitBuffsCollection(IUnit* unit, IUnitEffects* effects) : m_Unit(unit), m_Effects(effects) {}

    UnitBuffsCollection& UnitBuffsCollection::WithConflictingConditions(
        std::initializer_list<std::shared_ptr<BuffConflictCondition>> conditions)
    {
        // Conditions are appended and AddBuff asks them in this order, so the first that conflicts
        // is the one stored with a held buff.
        m_ConflictBuffs.insert(m_ConflictBuffs.end(), conditions.begin(), conditions.end());
        return *this;
    }

    bool UnitBuffsCollection::AddBuff(IUnitBuffPtr buff)
    {
        if (buff == nullptr)
            return false;

        IUnitBuffPtr existing;
        for (const auto& present : m_Buffs)
        {
            // Buffs without a template or with a duration of zero or less are never matched, so a
            // new buff is added beside them.
            if (present->Template() != nullptr && present->Duration() > 0 &&
                SameTemplate(present->Template(), buff->Template()))
            {
                existing = present;
                break;
            }
        }

        if (existing != nullptr)
        {
            // Strength is the size of the value, whatever its sign: a present -5 against a new 3
            // stays, and just takes over the new duration, even a shorter one. Widening to 64 bits
            // matters because abs of the lowest int overflows.
            if (std::abs(static_cast<int64_t>(existing->BuffValue())) >=
                std::abs(static_cast<int64_t>(buff->BuffValue())))
            {
                existing->SetDuration(buff->Duration());
                // False tells the caller that its buff object was not taken into the collection.
                return false;
            }
            // The weaker buff is undone before the stronger is applied, so their changes never
            // overlap. The conflict conditions are not asked on this path.
            RemoveBuff(existing.get());
            ApplyBuff(std::move(buff));
            return true;
        }

        for (const auto& condition : m_ConflictBuffs)
        {
            if (condition->IsConflicted(buff.get(), *this))
            {
                // The buff is kept with the condition that blocked it, and that one alone is asked
                // again in UnitStartedPlay. The result is true although nothing has been applied
                // yet.
                m_DelayedBuffs.emplace_back(condition, std::move(buff));
                return true;
            }
        }

        ApplyBuff(std::move(buff));
        return true;
    }

    void UnitBuffsCollection::ApplyBuff(IUnitBuffPtr buff)
    {
        if (buff == nullptr)
            return;
        // Listed before Apply runs, so code reached from Apply already finds the buff in the
        // collection.
        m_Buffs.push_back(buff);
        buff->Apply(m_Unit);
        const auto* buffTemplate = buff->Template();
        if (buff->Duration() > 0 && buffTemplate != nullptr && !IsTransparentBlack(buffTemplate->Color) &&
            m_Effects != nullptr)
            m_Effects->ColorizeUnit(buffTemplate->Color);
    }

    void UnitBuffsCollection::RemoveBuff(IUnitBuff* buff)
    {
        if (buff == nullptr)
            return;
        // Keeps the buff alive while it is undone.
        IUnitBuffPtr held;
        auto found =
            std::find_if(m_Buffs.begin(), m_Buffs.end(), [buff](const IUnitBuffPtr& b) { return b.get() == buff; });
        if (found != m_Buffs.end())
        {
            held = *found;
            m_Buffs.erase(found);
        }
        // Runs for a buff that was not in the list as well. A listed one has been erased by now,
        // so queries made during Undo no longer see it.
        buff->Undo(m_Unit);
        // Expired buffs arrive here with a duration of 0, so zero must count. Negative durations
        // are skipped, matching ApplyBuff, which does not tint for them.
        if (buff->Duration() >= 0 && m_Effects != nullptr)
            m_Effects->UnColorize();
    }

    void UnitBuffsCollection::UndoAll()
    {
        // Iterates over a copy, so an Undo that changes the list cannot break the loop. The buffs
        // stay listed afterwards.
        const auto snapshot = m_Buffs;
        for (const auto& buff : snapshot)
            buff->Undo(m_Unit);
    }

    void UnitBuffsCollection::UnitTurnEnded()
    {
        // A duration of 1 becomes 0 and expires below. A negative one moves further from 0 and so
        // is not caught by that test, which makes it last until removed.
        for (const auto& buff : m_Buffs)
            buff->SetDuration(buff->Duration() - 1);

        // Collected first because RemoveBuff erases from m_Buffs, which would invalidate the
        // iterators of a loop over it.
        std::vector<IUnitBuffPtr> expired;
        for (const auto& buff : m_Buffs)
            if (buff->Duration() == 0)
                expired.push_back(buff);
        for (const auto& buff : expired)
            RemoveBuff(buff.get());

        // Held buffs age as well, so one that reaches 0 is dropped without ever being applied.
        for (auto& [condition, buff] : m_DelayedBuffs)
            buff->SetDuration(buff->Duration() - 1);
        std::erase_if(m_DelayedBuffs, [](const auto& entry) { return entry.second->Duration() == 0; });
    }

    Engine::Task<void> UnitBuffsCollection::UnitStartedPlay(bool extraTurn)
    {
        // Each held buff is looked at once; a release may not bring later ones forward.
        const auto delayed = m_DelayedBuffs;
        for (const auto& entry : delayed)
        {
            // Tested against the collection as it is now, so a buff released earlier in this loop
            // can keep a later one held.
            if (entry.first->IsConflicted(entry.second.get(), *this))
                continue;
            auto found = std::find(m_DelayedBuffs.begin(), m_DelayedBuffs.end(), entry);
            if (found != m_DelayedBuffs.end())
                m_DelayedBuffs.erase(found);
            ApplyBuff(entry.second);
        }

        // An extra turn releases held buffs but does not run the turn-start effects again.
        if (extraTurn)
            return Engine::Task<void>::CompletedTask();

        // Taken after the release, so buffs released just now also get their turn start. The copy
        // lets those effects add or remove buffs without breaking the loop.
        const auto snapshot = m_Buffs;
        std::vector<Engine::Task<void>> tasks;
        tasks.reserve(snapshot.size());
        for (const auto& buff : snapshot)
            tasks.push_back(buff->OnUnitTurnStart(m_Unit));
        return Engine::WhenAll(std::move(tasks));
    }

    void UnitBuffsCollection::UnitDefending(IUnit* defender, IUnit* attacker, AttackResultPtr damage)
    {
        // Goes backwards by index because a handler may remove buffs. If the handler at index 2
        // empties the list, index 1 is out of range and the check below skips it. The local
        // pointer keeps the current buff alive during its own call.
        for (size_t i = m_Buffs.size(); i-- > 0;)
        {
            if (i >= m_Buffs.size())
                continue;
            const IUnitBuffPtr buff = m_Buffs[i];
            buff->OnUnitDefending(defender, attacker, damage);
        }
    }

    void UnitBuffsCollection::OnUnitDied()
    {
        if (m_Effects != nullptr)
            m_Effects->OnUnitDied();
    }

    bool UnitBuffsCollection::HasActiveBuff() const
    {
        return std::any_of(m_Buffs.begin(), m_Buffs.end(),
                           [](const IUnitBuffPtr& buff) { return buff->Duration() > 0; });
    }

    bool UnitBuffsCollection::ContainsBuff(const UnitBuffTemplate* buffTemplate, bool onlyActive) const
    {
        return std::any_of(m_Buffs.begin(), m_Buffs.end(),
                           [&](const IUnitBuffPtr& buff) {
                               // SameTemplate treats two nulls as equal, so a null buffTemplate
                               // finds buffs that have no template.
                               return SameTemplate(buff->Template(), buffTemplate) &&
                                      (!onlyActive || buff->Duration() > 0);
                           });
    }

    bool UnitBuffsCollection::Contains(const IUnitBuff* buff) const
    {
        return std::any_of(m_Buffs.begin(), m_Buffs.end(), [buff](const IUnitBuffPtr& b) { return b.get() == buff; });
    }

    // Takes the buff off the list without undoing it or touching the tint; RemoveBuff does both.
    bool UnitBuffsCollection::Remove(const IUnitBuff* buff)
    {
        auto found =
            std::find_if(m_Buffs.begin(), m_Buffs.end(), [buff](const IUnitBuffPtr& b) { return b.get() == buff; });
        if (found == m_Buffs.end())
            return false;
        m_Buffs.erase(found);
        return true;
    }
} // namespace Scripts::Runtime::Units
