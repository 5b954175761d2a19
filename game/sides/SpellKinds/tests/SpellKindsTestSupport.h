/*
 * Gives spell tests a small battle in which services are replaced by fakes. SpellBattle puts its
 * unit generator and card service into a locator and points the battle context at it, so code that
 * works from the context can reach them. A test adds units, casts a spell, which runs to its end
 * before the call returns, and then reads the health lost or the units spawned. Summoned units are
 * built by TestUnitMaker and recorded by the generator in spawn order.
 */
#pragma once

#include "game/CombatTesting/CombatFakes.h"
#include "game/CombatTesting/UnitTestSupport.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/core/Random.h"
#include "framework/Core/DependencyLocator.h"
#include "game/Combat/IUnitGenerator.h"
#include "game/Effects/UnitEffectPrefab.h"
#include "game/RecordsTesting/InMemoryUnitCards.h"
#include "game/SpellKinds/SpellUnits.h"
#include "game/Spells/ISpell.h"
#include "game/Spells/SpellCardStats.h"
#include "game/Spells/SpellContext.h"
#include "game/Units/IUnitDefense.h"

#include <memory>

namespace SpellKindsTests
{
    namespace Spells = Scripts::Runtime::Spells;
    namespace Units = Scripts::Runtime::Units;
    namespace HexCore = External_Assets::HexCombat::Scripts::Core;
    using ::Scripts::Cards::Spells::SpellCardStats;

    // Both durations default to 0, and the fields not set here keep the defaults of
    // SpellCardStats.
    inline SpellCardStats Stats(float value, int durationMin = 0, int durationMax = 0)
    {
        SpellCardStats stats;
        stats.Value = value;
        stats.DurationMin = durationMin;
        stats.DurationMax = durationMax;
        return stats;
    }

    // A flat resistance to every spell.
    class FlatResistance final : public Units::ISpellResistance
    {
    public:
        explicit FlatResistance(float percent) : m_Percent(percent) {}
        // Returned exactly as given, without clamping or scaling, whichever spell asks.
        float GetResistance(const Spells::ISpell*) const override { return m_Percent; }

    private:
        float m_Percent;
    };

    // Makes battle units the way the battle's generator does: on the cell, not yet initialised
    // or added to the battle (the spawn action does both); keeps their test behaviours alive.
    class TestUnitMaker
    {
    public:
        Units::Unit* Make(const std::vector<HexCore::Grid::Cell*>& cells, int player,
                          std::shared_ptr<HexCore::IUnitStack> stack, HexCore::Grid::Cell* cell, int instanceId)
        {
            // The name has to be read before SetUnit below, which takes the stack by move and
            // leaves this pointer empty.
            auto* object = Engine::SceneObject::Create(stack->UnitTemplate()->Name());
            auto* unit = object->AddComponent<Units::Unit>();
            object->AddComponent<UnitsTests::TestEffects>();
            auto attack = std::make_shared<UnitsTests::TestAttack>();
            auto defense = std::make_shared<UnitsTests::TestDefense>();
            unit->SetUnit(std::move(stack), instanceId);
            unit->SetAttack(attack);
            unit->SetDefense(defense);
            unit->SetPlayerNumber(player);
            unit->SetFrontCell(cells, cell);
            // Runs after SetFrontCell has placed the unit and marks each cell it covers, not just
            // the front one, so a larger unit blocks its whole footprint. Null entries are
            // skipped.
            for (auto* taken : unit->OccupiedCells())
                if (taken != nullptr)
                    taken->IsTaken = true;
            m_Behaviours.push_back({attack, defense});
            return unit;
        }

    private:
        // One pair per unit made, never removed, so the behaviours last as long as the maker
        // itself, even after DestroyUnit is called for their unit.
        std::vector<std::pair<std::shared_ptr<UnitsTests::TestAttack>, std::shared_ptr<UnitsTests::TestDefense>>>
            m_Behaviours;
    };

    // An effect template under the address whose instances ask the battle to wait `wait` seconds.
    inline void RegisterTimedEffect(const std::string& name, float wait)
    {
        // The lambda is stored and runs after this function has returned, so it captures the name
        // and wait by value. Each run builds a new template object.
        Engine::TemplateRegistry::Register(name,
                                           [name, wait]
                                           {
                                               auto* effect =
                                                   Engine::SceneObject::CreateTemplate(name)
                                                       ->AddComponent<Scripts::Runtime::Effects::UnitEffectPrefab>();
                                               effect->m_WaitTime = wait;
                                               // Fixed at 1 whatever the wait is, so a test varies
                                               // the wait alone.
                                               effect->Lenght = 1.0f;
                                               return effect->Owner();
                                           });
    }

    // Declared ahead because the generator refers to the battle while the battle holds the
    // generator by value. For the same reason SpawnUnit is defined at the end, where SpellBattle
    // is complete.
    class SpellBattle;

    // Spawns test units where it is asked to and hands out a fixed spawn area.
    class SpawningGenerator final : public HexCore::IUnitGenerator
    {
    public:
        explicit SpawningGenerator(SpellBattle& battle) : m_Battle(battle) {}

        // Gives every player the same copy of SpawnArea, which is empty until a test fills it.
        std::vector<HexCore::Grid::Cell*> GetPlayerSpawnCells(HexCore::ICellHolder&, int) override { return SpawnArea; }
        std::vector<HexCore::IUnit*> SpawnPlayerUnits(
            HexCore::ICellHolder&, const std::vector<std::shared_ptr<HexCore::IPlayerSetup>>&) override
        {
            return {};
        }
        HexCore::IUnit* SpawnUnit(HexCore::ICellHolder&, int player, std::shared_ptr<HexCore::IUnitStack> stack,
                                  HexCore::Grid::Cell* cell) override;
        // Does nothing: the unit stays listed in Spawned and its cells stay taken.
        void DestroyUnit(HexCore::IUnit*) override {}

        std::vector<HexCore::Grid::Cell*> SpawnArea;
        // Plain pointers in spawn order. The size also supplies the next instance id, so clearing
        // the list makes ids repeat.
        std::vector<HexCore::IUnit*> Spawned;

    private:
        SpellBattle& m_Battle;
        TestUnitMaker m_Maker;
    };

    // The unlocked cards a test gives; every card's template is a summoned unit of 1000 health.
    class FakeUnitCards final : public Scripts::Testing::InMemoryUnitCards
    {
    public:
        ENGINE_DECLARE_BASES(FakeUnitCards, Scripts::Testing::InMemoryUnitCards);

        FakeUnitCards()
        {
            // The second argument is ignored. Card 7, for example, gives a new template named
            // "summoned 7" on each call.
            MakeTemplate = [](int32_t cardId, int32_t)
            {
                return std::make_shared<UnitsTests::TestTemplate>("summoned " + std::to_string(cardId),
                                                                  UnitsTests::MakeStats(1000.0f));
            };
        }
    };

    // A test battle of two sides with side 0 playing, units of 1000 health per creature.
    class SpellBattle : public UnitsTests::Battle
    {
    public:
        SpellBattle() : UnitsTests::Battle(8, 5)
        {
            // Done at the start of each battle, so random draws made by an earlier test do not
            // carry over into this one.
            Engine::Random::Reset();
            Context.Players = {Side0, Side1};
            Context.CurrentPlayingPlayer = Side0.get();
            // The casts hand over interface pointers, so the locator is given the interface types
            // rather than the fakes' own classes. It receives addresses of members, so this battle
            // must stay where it was built.
            m_Locator.Register(static_cast<HexCore::IUnitGenerator*>(&Generator));
            m_Locator.Register(static_cast<Scripts::Runtime::Cards::Units::IZelvanUnitCardService*>(&Cards));
            Context.CombatLocator = &m_Locator;
        }

        Units::Unit* Add(const std::string& name, int x, int y, int player, int count = 1, float resistance = 0.0f,
                         int size = 1)
        {
            auto made = AddUnit(name, UnitsTests::MakeStats(1000.0f), count, Grid.At(x, y), size, player);
            // A resistance of 0 adds no entry, leaving the defense's list as AddUnit made it.
            if (resistance != 0.0f)
                made.Defense->SpellResistance().push_back(std::make_shared<FlatResistance>(resistance));
            // Keeps the whole record, so a test can still reach parts such as Defense after only
            // the unit is returned.
            Stacks.push_back(made);
            return made.Self;
        }

        // Health lost by the stack since it was made.
        static int Lost(const Units::Unit* unit, int count = 1)
        {
            // The count passed in must be the number of creatures the stack started with. Living
            // creatures except one count at full health, and that one at its current health. With
            // 3 creatures of 1000 health, of which 2 remain and one has 400 left, this gives 3000
            // - (1000 + 400) = 1600.
            return count * unit->MaxHealth() -
                   ((unit->Stack()->Count() - 1) * unit->MaxHealth() + unit->CurrentHealth());
        }

        void Cast(Spells::ISpell& spell, HexCore::IUnit* target, const SpellCardStats& stats, bool silent = false,
                  Engine::CancellationToken token = {})
        {
            // The context is a temporary that lives until the end of this statement. Awaiting in
            // the same statement keeps it alive for the whole cast; storing the task and awaiting
            // it later would not.
            Runtime.Await(spell.CastAsync(
                Spells::TargetedSpellContext(&Context, 0, stats, nullptr, Spells::SpellUnits::Target(target, &spell)),
                token, silent));
        }

        std::shared_ptr<CombatTests::FakePlayer> Side0 = std::make_shared<CombatTests::FakePlayer>(0, nullptr);
        std::shared_ptr<CombatTests::FakePlayer> Side1 = std::make_shared<CombatTests::FakePlayer>(1, nullptr);
        std::vector<Made> Stacks;
        // Receives the battle while it is still being constructed, which works because the
        // generator's constructor only stores the reference.
        SpawningGenerator Generator{*this};
        FakeUnitCards Cards;

    private:
        // Declared last, so it is destroyed before the generator and cards whose addresses it was
        // given.
        Korvel::Framework::Core::DependencyLocator<Engine::RootType> m_Locator{true};
    };

    // Builds the unit the way the battle's generator does: on the cell, not yet initialised or
    // added to the battle (the spawn action does both).
    inline HexCore::IUnit* SpawningGenerator::SpawnUnit(HexCore::ICellHolder&, int player,
                                                        std::shared_ptr<HexCore::IUnitStack> stack,
                                                        HexCore::Grid::Cell* cell)
    {
        // Ids start at 1000 and grow with the list: the first unit gets 1000, the second 1001. The
        // unit must therefore be added to Spawned only after its id is worked out.
        auto* unit = m_Maker.Make(m_Battle.Grid.Cells(), player, std::move(stack), cell,
                                  1000 + static_cast<int>(Spawned.size()));
        Spawned.push_back(unit);
        return unit;
    }
} // namespace SpellKindsTests
