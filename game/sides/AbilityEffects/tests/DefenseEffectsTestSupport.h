/*
 * Supplies the common ground for the defense effect tests: ability numbers, a visual service, a
 * reader for buff values and a two-sided battle with heroes. HeroBattle joins the units' test
 * battle with two players and listens to the effects' notifications, so a test can act through
 * Start and Finish and then compare captions, firings and random draws. The notifications belong
 * to the effect base class rather than to one battle, so the constructor subscribes and the
 * destructor resets them.
 */
#pragma once

#include "game/CombatTesting/UnitTestSupport.h"
#include "game/SidesTesting/PlayersFakes.h"

#include "game/AbilityEffects/UnitAbilityDefenseEffectBase.h"
#include "game/Players/ZelvanPlayer.h"
#include "game/Units/UnitCardAbility.h"

#include "game/Effects/EffectPrefabServices.h"

#include "framework/Localization/TextReference.h"

#include <memory>
#include <string>
#include <vector>

namespace AbilityEffectsTests
{
    using namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects;
    using Scripts::Runtime::Units::UnitAbilityStats;
    using UnitsTests::EvenOddsRandom;
    using UnitsTests::MakeStats;
    using UnitsTests::ScriptedRandom;
    namespace Core = External_Assets::HexCombat::Scripts::Core;
    using Core::IUnit;
    using Scripts::Runtime::Units::Unit;

    // The numbers of a named card ability (the ability lives as long as the run).
    inline UnitAbilityStats Ability(float chancePercent, float value, const std::string& name = "Gift")
    {
        // The stats carry a raw pointer, so the static list has to own the ability. Growing the
        // list moves the shared pointers but not the abilities, which keeps earlier pointers
        // valid. Each call adds a new ability, so changing one through its stats leaves the others
        // alone.
        static std::vector<std::shared_ptr<Scripts::Runtime::Units::UnitCardAbility>> abilities;
        auto& ability = abilities.emplace_back(std::make_shared<Scripts::Runtime::Units::UnitCardAbility>());
        ability->Name = Korvel::Framework::Core::Localization::TextReference::Create(name);
        UnitAbilityStats stats;
        stats.Ability = ability.get();
        // The chance is in percent while the scripted draws are fractions: a chance of 40 is
        // compared with draws such as 0.41.
        stats.Chance = chancePercent;
        stats.Value = value;
        return stats;
    }

    // A visual service: with it the effects show captions and notify.
    inline std::shared_ptr<Scripts::Runtime::Effects::CombatEffectPrefabService> Service()
    {
        return std::make_shared<Scripts::Runtime::Effects::CombatEffectPrefabService>();
    }

    // The values of the unit's buffs, in the order it holds them.
    inline std::vector<int> BuffValues(const IUnit* unit)
    {
        std::vector<int> values;
        // A unit without a buff collection gives an empty list, the same as a unit with an empty
        // one.
        if (unit->BuffsCollection() != nullptr)
            for (const auto& buff : *unit->BuffsCollection())
                values.push_back(buff->BuffValue());
        return values;
    }

    // A battle of two sides with heroes over the units' test battle; every unit of side 0
    // stands left of every unit of side 1. Captions and notifications are counted.
    class HeroBattle : public UnitsTests::Battle
    {
    public:
        HeroBattle()
        {
            Context.Turn = std::make_unique<Core::TurnContext>();
            for (int number = 0; number < 2; ++number)
            {
                Heroes[number] = std::make_shared<PlayersTests::BattleHero>();
                Sides[number] = std::make_shared<Core::Players::ZelvanPlayer>(
                    std::make_shared<CombatTests::ScriptedBrain>("side " + std::to_string(number)));
                Sides[number]->SetPlayerNumber(number);
                Sides[number]->ChangeHero(Heroes[number]);
                // Players are added in the order of their numbers, so the position in the list
                // equals the player number used by Place.
                Context.Players.push_back(Sides[number]);
            }
            // The handlers capture this battle's address, so the battle must stay where it was
            // built. They count for any unit, whichever side it is on.
            UnitAbilityDefenseEffectBase::OnUnitAbilityDefenseTriggered().Add([this](IUnit*, const UnitAbilityStats&)
                                                                              { ++Fired; });
            // Stores how many draws had been made when the check was raised. A 0 followed by a 1
            // therefore means that one draw came between the two checks.
            UnitAbilityDefenseEffectBase::OnUnitAbilityDefenseTriggerCheck().Add(
                [this](IUnit*, const UnitAbilityStats&) { ChecksAtDraw.push_back(Random.Draws); });
        }
        // Drops the handlers that point into this battle before it goes away. The reset acts on
        // the shared events, so it also ends the counting of another battle that is still alive.
        ~HeroBattle() { UnitAbilityDefenseEffectBase::ResetNotifications(); }

        // A creature has 100 health, so the default stack of 5 starts with 500. The returned Made
        // also gives access to the template, which Add leaves out.
        Made Place(const std::string& name, int player, int column, int row, int count = 5,
                   Engine::Vector2 damage = {2, 3})
        {
            Made made = AddUnit(name, MakeStats(100, 3, 10, 10, damage), count, Grid.At(column, row), 1, player);
            made.Self->CombatEffectTriggered().Add([this](IUnit*, const Core::UnitCombatEffectEventArgs& args)
                                                   { Captions.push_back(args.Caption); });
            return made;
        }
        Unit* Add(const std::string& name, int player, int column, int row, int count = 5,
                  Engine::Vector2 damage = {2, 3})
        {
            return Place(name, player, column, row, count, damage).Self;
        }

        // Waits until the effect's task is done, so results can be checked right after the call.
        // The default token is never cancelled.
        void Start(Scripts::Runtime::Units::IUnitDefenseEffect& effect, IUnit* unit, Engine::CancellationToken ct = {})
        {
            Runtime.Await(effect.StartToPlay(Context, unit, ct));
        }
        void Finish(Scripts::Runtime::Units::IUnitDefenseEffect& effect, IUnit* unit)
        {
            Runtime.Await(effect.FinishedPlay(Context, unit, {}));
        }
        int Mana(int side) const { return Heroes[side]->CurrentMana(); }

        Core::Players::HeroStats& Stats(int side) { return Heroes[side]->Hero()->Stats; }

        // Effects are given its address, so the battle has to outlive the effects built on it.
        ScriptedRandom Random = EvenOddsRandom();
        std::shared_ptr<PlayersTests::BattleHero> Heroes[2];
        std::shared_ptr<Core::Players::ZelvanPlayer> Sides[2];
        std::vector<std::string> Captions;
        int Fired = 0;
        // The draws made before each check notification.
        std::vector<int> ChecksAtDraw;
    };
} // namespace AbilityEffectsTests
