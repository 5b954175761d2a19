/*
 * Equips units with attacks, defenses and effects whose calls a test can read back. The Give
 * helpers create a copy from an asset, hand it to the unit and return it. The effect and
 * resistance fakes append a line to a shared log for the hooks they watch, so when several use one
 * log, its order shows the order of the calls across them.
 */
#pragma once

#include "game/CombatTesting/HeroFakes.h"
#include "game/CombatTesting/UnitTestSupport.h"

#include "game/Units/AbilityDefenses.h"
#include "game/Units/BasicAttack.h"
#include "game/Units/BasicDefense.h"
#include "game/Units/IUnitAttackEffect.h"
#include "game/Units/IUnitDefenseEffect.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace UnitsTests
{
    using CallLog = std::shared_ptr<std::vector<std::string>>;

    // A melee copy for the unit, rolling from `random`.
    inline std::shared_ptr<BasicAttack> GiveMelee(Unit* unit, ScriptedRandom& random, bool noRetaliation = false)
    {
        // A local template: NoRetaliation is set on it before Create, while the calculations are
        // set on the copy that the unit keeps.
        BasicAttack asset;
        asset.NoRetaliation = noRetaliation;
        auto attack = std::dynamic_pointer_cast<BasicAttack>(asset.Create());
        // The random source is passed by address, so keep it alive for as long as the attack is
        // used.
        attack->BattleCalculations = std::make_shared<UnitsCalculations>(&random);
        unit->SetAttack(attack);
        // Shared with the unit, so a test can still change the attack's fields after the call.
        return attack;
    }

    // A copy of the defense asset of kind T for the unit.
    template <typename T = RetaliationDefense> std::shared_ptr<T> GiveDefense(Unit* unit, const T& asset = T())
    {
        // Create has to return a T; otherwise the cast yields null and the unit is handed a null
        // defense. Called without an asset or template argument, this gives a RetaliationDefense.
        auto defense = std::dynamic_pointer_cast<T>(asset.Create());
        unit->SetDefense(defense);
        return defense;
    }

    // An attack effect that logs its hooks and scales the modifier.
    class LoggingAttackEffect final : public IUnitAttackEffect
    {
    public:
        // The log is used without a check, so it must not be null. With the default factor of 1
        // the effect observes the modifier without changing it.
        LoggingAttackEffect(std::string name, CallLog log, float factor = 1.0f)
            : m_Name(std::move(name)), m_Log(std::move(log)), m_Factor(factor)
        {
        }

        float AdjustDamageModificator(BattleContext&, IUnit*, IUnit*, float modificator, bool preview) override
        {
            // Logs the value as it came in, before scaling: with factor 2 and an input of 1.5 the
            // line holds 1.500000 and 3 is returned. std::to_string writes six decimals, which
            // expected strings must match.
            m_Log->push_back(m_Name + " modifier " + std::to_string(modificator) + (preview ? " preview" : " real"));
            return modificator * m_Factor;
        }
        Engine::Task<void> BeforeAttackHit(BattleContext&, IUnit*, IUnit*, AttackResultPtr result, UnitAttack*,
                                           Engine::CancellationToken) override
        {
            // The result must not be null, as it tells a counter blow from a first one.
            m_Log->push_back(m_Name + " before hit" + (result->IsCounter ? " (counter)" : ""));
            return {};
        }
        Engine::Task<void> AfterAttackHit(BattleContext&, IUnit*, IUnit*, AttackResultPtr result, UnitAttack*,
                                          Engine::CancellationToken) override
        {
            m_Log->push_back(m_Name + " after hit" + (result->IsCounter ? " (counter)" : ""));
            return {};
        }
        Engine::Task<void> StartToPlay(BattleContext&, IUnit*, Engine::CancellationToken) override
        {
            m_Log->push_back(m_Name + " start");
            return {};
        }
        // Not logged, so entering the battle leaves no line here, unlike in LoggingDefenseEffect.
        Engine::Task<void> OnUnitEnteredBattle(BattleContext&, IUnit*) override { return {}; }

    private:
        std::string m_Name;
        CallLog m_Log;
        float m_Factor;
    };

    // A defense effect that logs its hooks.
    class LoggingDefenseEffect final : public IUnitDefenseEffect
    {
    public:
        LoggingDefenseEffect(std::string name, CallLog log) : m_Name(std::move(name)), m_Log(std::move(log)) {}

        Engine::Task<void> OnUnitEnteredBattle(BattleContext&, IUnit*) override { return Note("entered"); }
        Engine::Task<void> StartToPlay(BattleContext&, IUnit*, Engine::CancellationToken) override
        {
            return Note("start");
        }
        Engine::Task<void> FinishedPlay(BattleContext&, IUnit*, Engine::CancellationToken) override
        {
            return Note("finished");
        }
        Engine::Task<void> GetHit(BattleContext&, IUnit*, IUnit*, AttackResultPtr, Engine::CancellationToken) override
        {
            return Note("hit");
        }
        // The log tells whether the unit still had cells at the moment of the call, so clearing
        // them before the effects run shows up as "die (no cells)". The unit must not be null.
        Engine::Task<void> Die(BattleContext&, IUnit* myself, IUnit*, AttackResultPtr,
                               Engine::CancellationToken) override
        {
            // A dying stack still stands on its cells.
            return Note(myself->OccupiedCells().empty() ? "die (no cells)" : "die");
        }

    private:
        // Common end of the hooks above: one line of name and event, then a finished task.
        Engine::Task<void> Note(const std::string& what)
        {
            m_Log->push_back(m_Name + " " + what);
            return {};
        }

        std::string m_Name;
        CallLog m_Log;
    };

    // Notes every hit the unit takes, with its result and where the attacker stood; may
    // strike the attacker dead as it lands (a reflecting defense).
    class RecordingDefenseEffect final : public IUnitDefenseEffect
    {
    public:
        RecordingDefenseEffect(std::string name, CallLog log) : m_Name(std::move(name)), m_Log(std::move(log)) {}

        Engine::Task<void> OnUnitEnteredBattle(BattleContext&, IUnit*) override { return {}; }
        Engine::Task<void> StartToPlay(BattleContext&, IUnit*, Engine::CancellationToken) override { return {}; }
        Engine::Task<void> FinishedPlay(BattleContext&, IUnit*, Engine::CancellationToken) override { return {}; }
        // Results, AttackerCells and BuffsAtHit grow together, so the same index in each describes
        // the same hit. A missing attacker is stored as a null cell and a missing buff collection
        // as 0, which keeps the three lists aligned.
        Engine::Task<void> GetHit(BattleContext&, IUnit* myselfUnit, IUnit* attacker, AttackResultPtr result,
                                  Engine::CancellationToken) override
        {
            // Written before OnHit runs, so whatever the callback logs follows this line.
            m_Log->push_back(m_Name + " hit");
            if (OnHit)
                OnHit();
            // Stored after OnHit: a callback that moves the attacker or adds a buff changes what
            // is kept for this hit, and during the callback Results doesn't contain the hit yet.
            Results.push_back(result);
            AttackerCells.push_back(attacker != nullptr ? attacker->FrontCell() : nullptr);
            BuffsAtHit.push_back(myselfUnit != nullptr && myselfUnit->BuffsCollection() != nullptr
                                     ? myselfUnit->BuffsCollection()->Count()
                                     : 0);
            // Sets the count straight to 0 without calling the attacker's Hit or Die, so noticing
            // the death is left to the code that runs the attack. Counter blows are excluded, so a
            // unit that strikes back isn't killed for it.
            if (KillAttacker && attacker != nullptr && !result->IsCounter)
                attacker->Stack()->SetCount(0);
            return {};
        }
        // A killing blow reaches the effects here instead.
        Engine::Task<void> Die(BattleContext& battleContext, IUnit* myself, IUnit* attacker, AttackResultPtr result,
                               Engine::CancellationToken ct) override
        {
            // Shares the recording, so a fatal blow is also logged as "hit" and adds one entry to
            // each list.
            return GetHit(battleContext, myself, attacker, result, ct);
        }

        bool KillAttacker = false;
        // Shared pointers to the live results, so values written to a result after the hit are
        // visible here too.
        std::vector<AttackResultPtr> Results;
        std::vector<Cell*> AttackerCells;
        std::vector<size_t> BuffsAtHit;
        // Runs at each hit, after it is noted.
        std::function<void()> OnHit;

    private:
        std::string m_Name;
        CallLog m_Log;
    };

    // A damage resistance that logs and adds to the modifier.
    class LoggingResistance final : public IDamageResistance
    {
    public:
        LoggingResistance(std::vector<DamageSource> sources, CallLog log, float add = 0.0f)
            : m_Sources(std::move(sources)), m_Log(std::move(log)), m_Add(add)
        {
        }
        const std::vector<DamageSource>& Sources() const override { return m_Sources; }
        float AdjustDamageModificator(float modificator, IUnit*, bool preview) override
        {
            // Logs the incoming value and then adds instead of multiplying: with an add of -0.25,
            // an input of 1 is logged as 1.000000 and 0.75 is returned. The line carries no name,
            // so two resistances in one log can't be told apart.
            m_Log->push_back("resistance modifier " + std::to_string(modificator) + (preview ? " preview" : " real"));
            return modificator + m_Add;
        }

    private:
        std::vector<DamageSource> m_Sources;
        CallLog m_Log;
        float m_Add;
    };

    // Moves the unit's object onto its front cell, where the splash and turn-around code looks.
    inline void PlaceOnFrontCell(Unit* unit)
    {
        // Copies the position once, so call it again after the unit changes cells. The unit must
        // already have a front cell.
        unit->Owner()->GetTransform()->SetPosition(unit->FrontCell()->Owner()->GetTransform()->Position());
    }

    inline UnitStats RangedStats(float health, int range)
    {
        UnitStats stats = MakeStats(health);
        stats.AttackRange = range;
        return stats;
    }
} // namespace UnitsTests
