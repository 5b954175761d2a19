/*
 * Plays a whole battle in which side 0 casts the shipped spells one after another from its hero's
 * book, and checks the state of the battle after each cast. The plan is a list of casts in a
 * Caster; the brain of side 0 runs CastNext once per play, which finds the spell by card name,
 * aims it, awaits it and then runs the check. Placement, generated units and unit cards come from
 * fakes, while the real combat state machine drives the turns. The plan is one continuous story:
 * health, buffs and spawned units carry over from one cast to the next.
 */
#include "ShippedContent.h"
#include "SpellKindsTestSupport.h"
#include "game/SidesTesting/PlayersFakes.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/runtime/Time.h"
#include "framework/Core/Messages.h"
#include "framework/ObjectPooling/PrefabPool.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"
#include "game/Combat/CombatSetup.h"
#include "game/Combat/CombatStateMachine.h"
#include "game/Effects/EffectPools.h"
#include "game/Effects/UnitEffectPrefab.h"
#include "game/Players/ZelvanPlayer.h"
#include "game/SpellKinds/AOESpell.h"
#include "game/SpellKinds/BouncingAttackSpell.h"
#include "game/SpellKinds/BuffSpell.h"
#include "game/SpellKinds/CloneUnitSpell.h"
#include "game/SpellKinds/DebuffConditionalAttackSpell.h"
#include "game/SpellKinds/DispelSpell.h"
#include "game/SpellKinds/HealSpell.h"
#include "game/SpellKinds/MassSpell.h"
#include "game/SpellKinds/MultipleBuffSpell.h"
#include "game/SpellKinds/SummonUnitSpell.h"
#include "game/Spells/DynamicHeroSpell.h"
#include "game/UnitCards/UnitCard.h"
#include "game/Units/UnitBuffTemplate.h"
#include "game/Units/UnitBuffsCollection.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace SpellKindsTests
{
    namespace
    {
        using Scripts::Runtime::Effects::UnitEffectPrefab;
        using Scripts::Runtime::Effects::UnitEffectPrefabReference;

        // At the test's step of 1/60 s these come to 30 and 15 frames.
        constexpr float CastingWait = 0.5f;
        constexpr float SpellWait = 0.25f;

        // The test grid under a root object, as the battle's set-up wants it.
        class RootedGrid final : public HexCore::ICellHolder
        {
        public:
            // Eight columns by five rows, so offsets run from (0, 0) to (7, 4); the Trolls stand
            // on that last corner. The root is a scene object, so the runtime has to exist before
            // this is built.
            RootedGrid() : m_Root(Engine::SceneObject::Create("grid")), m_Grid(8, 5) {}
            const std::vector<HexCore::Grid::Cell*>& Cells() override { return m_Grid.Cells(); }
            Engine::SceneObject* GridRoot() override { return m_Root; }
            HexCore::Grid::Cell* GetByOffset(int x, int y) override { return m_Grid.At(x, y); }

        private:
            Engine::SceneObject* m_Root;
            UnitsTests::TestGrid m_Grid;
        };

        // Puts the stacks of each side on the cells listed for it, as units of 1000 health a
        // creature, and spawns what spells call in on the cell asked for.
        class PlacingGenerator final : public HexCore::IUnitGenerator, public HexCore::IObstacleGenerator
        {
        public:
            struct Placement
            {
                std::string Name;
                int Count;
                int X;
                int Y;
            };
            // Keyed by side number. The map is walked in ascending order, so the units of side 0
            // are made first and get the lower ids.
            std::map<int, std::vector<Placement>> Placements;
            std::vector<HexCore::Grid::Cell*> SpawnArea;
            std::vector<HexCore::IUnit*> Spawned;

            // The same cells are offered whichever side asks.
            std::vector<HexCore::Grid::Cell*> GetPlayerSpawnCells(HexCore::ICellHolder&, int) override
            {
                return SpawnArea;
            }
            // The player setups are ignored; what appears depends on Placements alone. At 1000
            // health a creature the planned hits, 30 at the most where the amount is fixed, are
            // far too small to kill one, so stacks keep their size and losses stay easy to read.
            std::vector<HexCore::IUnit*> SpawnPlayerUnits(
                HexCore::ICellHolder& grid, const std::vector<std::shared_ptr<HexCore::IPlayerSetup>>&) override
            {
                std::vector<HexCore::IUnit*> units;
                for (const auto& [side, placements] : Placements)
                    for (const Placement& placement : placements)
                    {
                        auto stack = std::make_shared<UnitsTests::PlainStack>(
                            std::make_shared<UnitsTests::TestTemplate>(placement.Name, UnitsTests::MakeStats(1000.0f)),
                            placement.Count);
                        units.push_back(Make(grid, side, stack, grid.GetByOffset(placement.X, placement.Y)));
                    }
                return units;
            }
            HexCore::IUnit* SpawnUnit(HexCore::ICellHolder& grid, int player,
                                      std::shared_ptr<HexCore::IUnitStack> stack, HexCore::Grid::Cell* cell) override
            {
                auto* unit = Make(grid, player, std::move(stack), cell);
                // Only units called in during the battle are recorded, not the starting stacks.
                // The checks index this list in casting order: 0 is the mirror image, 1 the
                // reinforcements.
                Spawned.push_back(unit);
                return unit;
            }
            // Nothing is freed or taken out of Spawned here, so the indices used by the checks do
            // not shift.
            void DestroyUnit(HexCore::IUnit*) override {}
            std::vector<HexCore::Grid::ObstaclePrefab*> SpawnObstacles(
                HexCore::ICellHolder&, const HexCore::Grid::ObstaclesSetup&,
                Korvel::Framework::Core::Randomization::IRandom*) override
            {
                return {};
            }
            void Destroy(HexCore::Grid::ObstaclePrefab*) override {}

        private:
            HexCore::IUnit* Make(HexCore::ICellHolder& grid, int player, std::shared_ptr<HexCore::IUnitStack> stack,
                                 HexCore::Grid::Cell* cell)
            {
                // Starting units and later spawns draw from one counter, so two units made by this
                // generator never share an id.
                return m_Maker.Make(grid.Cells(), player, std::move(stack), cell, m_NextId++);
            }

            int m_NextId = 1;
            TestUnitMaker m_Maker;
        };

        // One cast of the plan: the spell, how to aim it, what to check right after it.
        struct PlannedCast
        {
            // The card name in words, such as "Magic Arrow", not the asset name "MagicArrow".
            std::string Spell;
            // The unit a targeted spell aims at; for an area, the unit whose cell is the centre.
            std::string Target;
            // May be empty. It runs before targets are looked up and before the clock is read, so
            // what it sets up can affect the aiming but does not count as casting time.
            std::function<void(HexCore::BattleContext&)> Before;
            // Called without a test for empty, so each entry of the plan has to supply one.
            std::function<void(HexCore::BattleContext&)> Check;
        };

        // Gives the first unit of that name in the battle's list, or null when there is none.
        HexCore::IUnit* Named(HexCore::BattleContext& context, const std::string& name)
        {
            for (HexCore::IUnit* unit : *context.Units)
                if (unit->Name() == name)
                    return unit;
            return nullptr;
        }

        // A unit that is null or has no buff collection counts as not carrying the buff.
        bool Carries(HexCore::IUnit* unit, const std::string& templateName)
        {
            if (unit == nullptr || unit->BuffsCollection() == nullptr)
                return false;
            // Templates of one name are one kind of buff.
            Units::UnitBuffTemplate kind;
            // The name alone is filled in, because the lookup goes by name. The template lives on
            // the stack and serves only for this one question.
            kind.Name = templateName;
            return unit->BuffsCollection()->ContainsBuff(&kind, true);
        }

        int TotalHealth(HexCore::IUnit* unit)
        {
            // All creatures but one are at full health and the last has what is left. Five Orcs at
            // 1000 that lost 12 give 4 * 1000 + 988 = 4988, so a loss stays correct even when it
            // runs over from one creature to the next.
            return (unit->Stack()->Count() - 1) * unit->MaxHealth() + unit->CurrentHealth();
        }

        // Side 0's plays: each casts the next spell of the plan from the side's spell book through
        // the battle's own context, then ends the play.
        struct Caster
        {
            std::vector<PlannedCast> Plan;
            // Moves on when a cast begins, while Took grows when it has finished. The gap between
            // the two tells the test's loops whether a cast is still running.
            size_t Next = 0;
            std::vector<std::pair<std::string, float>> Took;
        };

        Engine::Task<void> CastNext(HexCore::BattleContext& context, Caster* caster)
        {
            // With the plan used up, further plays end at once without casting.
            if (caster->Next >= caster->Plan.size())
                co_return;
            // The index moves on before anything can fail, so a cast that cannot be made is
            // skipped, not tried again at the next play. The reference is held across the awaits
            // below, so the plan must not be changed while the battle runs.
            const PlannedCast& planned = caster->Plan[caster->Next++];
            auto* side = context.CurrentPlayingPlayer;
            auto* hero = side->PlayerHero();
            std::shared_ptr<Spells::DynamicHeroSpell> spell;
            // Book entries that are not a HeroSpell are passed over. The loop does not stop at a
            // match, so with two spells of one card name the later one would be used.
            for (const auto& held : *hero->Spells())
                if (auto* definition = dynamic_cast<Spells::HeroSpell*>(held->Spell.get());
                    definition != nullptr && definition->CardName() == planned.Spell)
                    spell = held;
            // The ASSERT macros contain a plain return, which a coroutine does not allow. That is
            // why this is an EXPECT followed by co_return.
            EXPECT_NE(spell, nullptr) << planned.Spell << " is not in the book";
            if (spell == nullptr)
                co_return;
            if (planned.Before)
                planned.Before(context);

            const float start = Engine::Time::ScaledTime();
            const int castingPlayer = side->PlayerNumber();
            HexCore::IUnit* target = planned.Target.empty() ? nullptr : Named(context, planned.Target);
            // Areas are handled first and aim at a cell, not a unit. The target is used without a
            // null test, so a planned area spell has to name a unit that is on the field.
            if (dynamic_cast<Spells::IAreaSpell*>(spell->Spell.get()) != nullptr)
            {
                // The context is a local of this coroutine and so stays alive in its frame while
                // the cast is awaited over many frames.
                const Spells::AreaSpellContext cast(&context, castingPlayer, spell->Stats(), context.SpellOrigin(),
                                                    target->FrontCell());
                co_await spell->Spell->CastAsync(cast, {}, false);
            }
            else if (auto* targeted = dynamic_cast<Spells::ITargetedSpell*>(spell->Spell.get()); targeted && target)
            {
                std::optional<Spells::SpellTarget> aim;
                // The aim comes from the spell's own list of targets and is not made up here, so a
                // unit that the spell refuses, or lists as not targetable, fails the test before
                // anything is cast.
                for (const auto& candidate : targeted->GetAvailableTargets(context, castingPlayer))
                    if (candidate.Target == target && candidate.CanBeTragetted)
                        aim = candidate;
                EXPECT_TRUE(aim.has_value()) << planned.Spell << " cannot aim at " << planned.Target;
                if (!aim.has_value())
                    co_return;
                const Spells::TargetedSpellContext cast(&context, castingPlayer, spell->Stats(), context.SpellOrigin(),
                                                        *aim);
                co_await spell->Spell->CastAsync(cast, {}, false);
            }
            else
            {
                // Reached by spells that need no aim, such as Mass Fury and Call Reinforcements,
                // whose plan entries leave the target empty.
                const Spells::SpellContext cast(&context, castingPlayer, spell->Stats(), context.SpellOrigin());
                co_await spell->Spell->CastAsync(cast, {}, false);
            }
            side->SpellCast(spell.get());
            // No await lies between this entry and the check below, so once Took holds the whole
            // plan the last check has run as well.
            caster->Took.emplace_back(planned.Spell, Engine::Time::ScaledTime() - start);
            // Traces form a stack per thread, so this one starts after the last await. Held across
            // a suspension, it would label failures from other code.
            SCOPED_TRACE(planned.Spell);
            planned.Check(context);
        }

        CombatTests::ScriptedBrain::Step CastStep(Caster* caster)
        {
            // The lambda is no coroutine itself; it only starts CastNext, which keeps its own copy
            // of the pointer. The Caster must outlive the battle. The cancellation token is not
            // passed on to the cast.
            return [caster](HexCore::BattleContext& context, Engine::CancellationToken)
            { return CastNext(context, caster); };
        }

        CombatTests::ScriptedBrain::Step EndPlay()
        {
            return [](HexCore::BattleContext&, Engine::CancellationToken) { return Engine::Task<void>{}; };
        }

    } // namespace

    // Every kind cast from side 0's spell book while the battle controller runs the turns on the
    // test clock; each cast waits for its casting effect (0.5 s) and its spell effect (0.25 s).
    TEST(SpellBookBattle, EveryKindCastFromTheSpellBookActsOnTheBattle)
    {
        Korvel::Framework::Core::Messages::Reset();
        Engine::Testing::HeadlessRuntime runtime;
        // A fixed step ties game time to the number of frames, so the measured waits do not depend
        // on the speed of the machine.
        runtime.SetFixedStep(1.0 / 60.0);
        Engine::Random::InitState(11);
        // Declared after the runtime, so it goes first at the end of the test and cleans up while
        // the runtime still exists.
        ShippedContent content;
        RegisterTimedEffect("battle/Cast", CastingWait);
        RegisterTimedEffect("battle/Flash", SpellWait);
        Engine::SceneObject::Create("UnitEffects")->AddComponent<Scripts::Runtime::Effects::UnitEffectsPool>();
        runtime.RunFrames(1);

        // These are asset names, eleven of them, one for each entry of the plan below, which uses
        // the card names instead. A spell added to one list has to be added to the other.
        const std::vector<std::string> names = {
            "MagicArrow", "ChainLightning", "Shatter",           "Meteor", "Fury", "Fortify", "Mend", "Purge",
            "MassFury",   "MirrorImage",    "CallReinforcements"};
        std::vector<std::shared_ptr<Spells::DynamicHeroSpell>> book;
        for (const std::string& name : names)
        {
            auto spell = content.Spell<Spells::HeroSpell>(name);
            ASSERT_NE(spell, nullptr);
            // Spells with visuals get the two timed test effects in place of their shipped ones,
            // so the wait is known.
            if (auto* visuals = dynamic_cast<Spells::SpellVisuals*>(spell.get()))
            {
                visuals->SpellEffect.CastingPrefabReference = UnitEffectPrefabReference("battle/Cast");
                visuals->SpellEffect.SpellPrefabReference = UnitEffectPrefabReference("battle/Flash");
            }
            auto held = std::make_shared<Spells::DynamicHeroSpell>(1);
            held->Spell = spell;
            held->Card = spell->CardReference.Asset();
            book.push_back(held);
        }

        RootedGrid grid;
        PlacingGenerator generator;
        generator.Placements[0] = {{"Knights", 10, 1, 1}, {"Archers", 4, 1, 3}};
        // The distances matter to the checks. Goblins stand beside the Orcs and Trolls far off in
        // the corner, so a meteor on the Orcs reaches the Goblins but not the Trolls, while the
        // lightning can still bounce on to both.
        generator.Placements[1] = {{"Orcs", 5, 5, 1}, {"Goblins", 6, 5, 2}, {"Trolls", 2, 7, 4}};
        // No starting stack stands on either cell, which leaves room for the two units that spells
        // call in.
        generator.SpawnArea = {grid.GetByOffset(0, 4), grid.GetByOffset(0, 0)};

        // The summons pick from the player's unlocked unit cards: one common and one rare.
        FakeUnitCards cards;
        cards.Unlocked = {::Scripts::Cards::UnitCardReference(std::string("assets/cards/Peasant")),
                          ::Scripts::Cards::UnitCardReference(std::string("assets/cards/Paladin"))};

        Caster caster;
        std::map<std::string, int> before;
        // Overwrites the stored health of each unit on the field, so a loss is counted from the
        // latest cast that used this as its preparation.
        auto remember = [&before](HexCore::BattleContext& context)
        {
            for (HexCore::IUnit* unit : *context.Units)
                before[unit->Name()] = TotalHealth(unit);
        };
        // The unit must be on the field now and must have been there when the health was stored. A
        // heal would come out as a negative loss.
        auto lost = [&before](HexCore::BattleContext& context, const std::string& name)
        { return before[name] - TotalHealth(Named(context, name)); };
        caster.Plan = {
            {"Magic Arrow", "Orcs", remember, [&](HexCore::BattleContext& c) { EXPECT_EQ(lost(c, "Orcs"), 12); }},
            {"Chain Lightning", "Orcs", remember,
             [&](HexCore::BattleContext& c)
             {
                 EXPECT_EQ(lost(c, "Orcs"), 20);
                 EXPECT_EQ(lost(c, "Goblins"), 10) << "the first bounce at half strength";
                 EXPECT_GT(lost(c, "Trolls"), 0) << "the second bounce";
             }},
            {"Shatter", "Trolls",
             [&](HexCore::BattleContext& c)
             {
                 remember(c);
                 // Shatter's condition is met with the very buff template it looks for, so the
                 // Trolls are frozen before the cast is aimed.
                 auto shatter = content.Spell<Spells::DebuffConditionalAttackSpell>("Shatter");
                 Named(c, "Trolls")->AddBuff(shatter->BuffTemplate->CreateBuff(3, 0, -1.0f), true);
             },
             [&](HexCore::BattleContext& c) { EXPECT_EQ(lost(c, "Trolls"), 30); }},
            {"Meteor", "Orcs", remember,
             [&](HexCore::BattleContext& c)
             {
                 // The centre takes the full 25. The Goblins must land strictly between 0 and 25,
                 // which leaves the exact rounding of the halved damage open.
                 EXPECT_EQ(lost(c, "Orcs"), 25);
                 EXPECT_GT(lost(c, "Goblins"), 0);
                 EXPECT_LT(lost(c, "Goblins"), 25) << "one cell out resists half";
                 EXPECT_EQ(lost(c, "Trolls"), 0);
                 // Only the presence of the burn is checked. Damage it does on later turns does
                 // not disturb the plan, since no later entry compares losses.
                 EXPECT_TRUE(Carries(Named(c, "Orcs"), "Burning"));
                 EXPECT_EQ(lost(c, "Knights"), 0);
             }},
            {"Fury", "Knights", nullptr,
             [](HexCore::BattleContext& c) { EXPECT_TRUE(Carries(Named(c, "Knights"), "Fury")); }},
            {"Fortify", "Archers", nullptr,
             [](HexCore::BattleContext& c)
             {
                 EXPECT_TRUE(Carries(Named(c, "Archers"), "Fury"));
                 EXPECT_TRUE(Carries(Named(c, "Archers"), "Guard"));
             }},
            {"Mend", "Archers",
             [](HexCore::BattleContext& c) { static_cast<Units::Unit*>(Named(c, "Archers"))->SetHealth(990); },
             [](HexCore::BattleContext& c) { EXPECT_EQ(Named(c, "Archers")->CurrentHealth(), 1000); }},
            {"Purge", "Knights",
             [&](HexCore::BattleContext& c)
             {
                 // The Knights get one harmful and one good buff right before the cast, so the
                 // result does not depend on how long the Fury cast earlier in the plan has
                 // lasted.
                 auto meteor = content.Spell<Spells::AOESpell>("Meteor");
                 auto fury = content.Spell<Spells::BuffSpell>("Fury");
                 Named(c, "Knights")->AddBuff(meteor->Debuff->CreateBuff(3, 2, -1.0f), true);
                 Named(c, "Knights")->AddBuff(fury->Buff->CreateBuff(3, 3, -1.0f), true);
             },
             [](HexCore::BattleContext& c)
             {
                 EXPECT_FALSE(Carries(Named(c, "Knights"), "Burning"));
                 EXPECT_TRUE(Carries(Named(c, "Knights"), "Fury")) << "a friend keeps its good buffs";
             }},
            {"Mass Fury", "", nullptr,
             [](HexCore::BattleContext& c)
             {
                 // Comparing two booleans checks both directions at once: units of side 0 must
                 // carry the buff and units of side 1 must not.
                 for (HexCore::IUnit* unit : *c.Units)
                     EXPECT_EQ(Carries(unit, "Fury"), unit->PlayerNumber() == 0) << unit->Name();
             }},
            {"Mirror Image", "Knights", nullptr,
             [&](HexCore::BattleContext& c)
             {
                 ASSERT_EQ(generator.Spawned.size(), 1u);
                 HexCore::IUnit* copy = generator.Spawned[0];
                 EXPECT_EQ(copy->PlayerNumber(), 0);
                 EXPECT_EQ(copy->Stack()->Count(), 3) << "30 % of 10";
                 EXPECT_TRUE(Carries(copy, "Illusion"));
                 // Being made by the generator is not enough; the copy must also have joined the
                 // battle's own list of units.
                 EXPECT_NE(std::find(c.Units->begin(), c.Units->end(), copy), c.Units->end());
             }},
            {"Call Reinforcements", "", nullptr,
             [&](HexCore::BattleContext& c)
             {
                 // The mirror image from the cast before is still entry 0, so the count is now
                 // two.
                 ASSERT_EQ(generator.Spawned.size(), 2u);
                 HexCore::IUnit* called = generator.Spawned[1];
                 EXPECT_EQ(called->PlayerNumber(), 0);
                 EXPECT_EQ(called->Stack()->Count(), 4);
                 EXPECT_NE(std::find(c.Units->begin(), c.Units->end(), called), c.Units->end());
                 ASSERT_EQ(cards.Created.size(), 1u);
                 EXPECT_EQ(cards.Created[0].first, 101) << "the one common card unlocked";
                 // The accepted range includes 2 and excludes 4.
                 EXPECT_GE(cards.Created[0].second, 2);
                 EXPECT_LT(cards.Created[0].second, 4);
             }},
        };

        // The generator is passed twice because it plays both roles, units and obstacles. The
        // timing settings are all zero.
        HexCore::CombatStateMachine controller(&grid, &generator, &generator,
                                               HexCore::CombatTimingSettings{0, 0, 0, 0, 0, 0});
        Scripts::Runtime::Boothstrap::ServiceContainerGameContext gameContext;
        controller.Initialize(gameContext);
        auto setup = std::make_shared<HexCore::CombatSetup>();
        for (int side = 0; side < 2; ++side)
        {
            auto brain = std::make_shared<CombatTests::ScriptedBrain>(
                "side " + std::to_string(side), side == 0
                                                    ? std::vector<CombatTests::ScriptedBrain::Step>{CastStep(&caster)}
                                                    : std::vector<CombatTests::ScriptedBrain::Step>{EndPlay()});
            auto player = std::make_shared<HexCore::Players::ZelvanPlayer>(brain);
            player->SetPlayerNumber(side);
            auto hero = std::make_shared<PlayersTests::BattleHero>();
            if (side == 0)
                hero->Book.Setup(book);
            player->ChangeHero(hero);
            auto sideSetup = std::make_shared<HexCore::Players::ZelvanPlayerSetup>();
            sideSetup->SetPlayer(player);
            setup->PlayersSetup.push_back(sideSetup);
        }
        controller.PrepareCombat(setup);
        // The battle context is used only after PrepareCombat, and the cards are in place before
        // the first play can summon. The cast fixes the interface type that Register is given, in
        // place of the fake's own type.
        controller.BattleContext()->CombatLocator->Register(
            static_cast<Scripts::Runtime::Cards::Units::IZelvanUnitCardService*>(&cards));
        controller.StartCombat();

        // Ends when the last cast has started, not when it is done. The limit of 20000 frames,
        // about 333 s of game time, keeps a stuck battle from hanging the test.
        for (int frame = 0; frame < 20000 && caster.Next < caster.Plan.size(); ++frame)
        {
            controller.OnUpdate();
            runtime.RunFrames(1);
        }
        // Gives the last cast time to finish: 200 frames are about 3.3 s, against 0.75 s for its
        // two effects.
        for (int frame = 0; frame < 200 && caster.Took.size() < caster.Plan.size(); ++frame)
        {
            controller.OnUpdate();
            runtime.RunFrames(1);
        }
        // A cast that gave up early leaves no entry in Took, so it shows up here as a missing one.
        ASSERT_EQ(caster.Took.size(), names.size());
        for (const auto& [name, took] : caster.Took)
            EXPECT_GE(took, CastingWait) << name << " waits at least for its casting effect";

        controller.CancelCombat();
        // A few more frames let work that was under way wind down after the cancel, before the
        // controller is taken apart.
        for (int i = 0; i < 10; ++i)
        {
            controller.OnUpdate();
            runtime.RunFrames(1);
        }
        controller.DeInitialize();
        // The controller has let go by now, so the shared pool, templates and messages can be
        // cleared for the next test.
        Korvel::Framework::Core::ObjectPooling::PrefabPool<UnitEffectPrefab>::ResetInstance();
        Engine::TemplateRegistry::Reset();
        Korvel::Framework::Core::Messages::Reset();
    }
} // namespace SpellKindsTests
