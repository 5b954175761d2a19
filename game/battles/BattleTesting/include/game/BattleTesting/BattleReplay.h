#pragma once

// Test support: a battle the combat screen ran, kept as it was built and recorded as it was
// played, and played again headless from that record with the game's own unit generator and
// content, to see that it ends the same.
#include "engine/core/Event.h"
#include "game/Combat/BattleEnvironmentSetup.h"
#include "game/Combat/BattleRecord.h"
#include "game/Combat/Grid/GridGenerators.h"
#include "game/HeroCards/GamePlayHero.h"
#include "game/Players/BasicEffects.h"
#include "game/Players/UnitGenerator.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class BattleContext;
    class ICombatEvents;
    struct CombatSetup;
    namespace Grid
    {
        class CellGrid;
    }
} // namespace External_Assets::HexCombat::Scripts::Core

namespace Scripts::Testing
{
    namespace ReplayCore = External_Assets::HexCombat::Scripts::Core;

    // What a battle was built from, taken right after its preparation: each side's stacks (unit
    // card templates with their counts, levels and army slots), a fresh battle copy of its hero
    // with the spell book, its effects, the arena, the grid's size, where the units stand, and
    // the seed of the battle's own stream.
    struct BattleInputs
    {
        struct Stack
        {
            std::shared_ptr<ReplayCore::IUnitTemplate> Template;
            int Count = 0;
            int StartingCount = 0;
            int MaxCount = 0;
            int Level = 1;
            int Position = -1;
        };
        struct Side
        {
            int Number = 0;
            std::string Name;
            std::string Type;
            std::vector<Stack> Army;
            std::shared_ptr<Scripts::Cards::GamePlayHero> Hero;
            ReplayCore::Players::BasicEffects Effects;
            int MaxArmySize = 0;
            bool PersistLoses = false;
            bool ShowHero = true;
            int64_t ArmyScore = 0;
        };

        std::vector<Side> Sides;
        std::shared_ptr<ReplayCore::BattleEnvironmentSetup> Environment;
        bool TestBattle = false;
        int32_t Seed = 0;
        int GridWidth = 0;
        int GridHeight = 0;
        std::shared_ptr<const ReplayCore::UnitGeneratorSettings> Layouts;
        std::shared_ptr<ReplayCore::Grid::PlayerRanges> Ranges;
        std::shared_ptr<Scripts::Runtime::Units::UnitAttackTypeFactory> Attacks;
        std::shared_ptr<Scripts::Runtime::Units::UnitDefenseTypeFactory> Defenses;
        // Why the battle could not be kept (a side whose hero is not one of cards, say); empty
        // when it was.
        std::string Unkept;
    };

    // Keeps what the battle was built from; call right after it was prepared, before it starts.
    BattleInputs KeepBattleInputs(const ReplayCore::CombatSetup& setup, const ReplayCore::BattleContext& battle,
                                  ReplayCore::Grid::CellGrid& grid, const ReplayCore::UnitGenerator& generator);

    // Plays the kept battle again headless: the same seed, sides and arena, the recorded
    // decisions in place of the brains, at 30 frames a second with a draw from the global stream
    // each frame; `turnRule`, when given, runs with the battle as each turn starts, as it did in
    // the played battle. The first way it ended otherwise (naming the unit, and why the replay
    // stopped when it did not reach the end), or a decision it could not make again; empty when it
    // ended alike.
    std::string ReplayBattle(const BattleInputs& kept, const ReplayCore::BattleRecord& played,
                             const std::function<void(ReplayCore::BattleContext&)>& turnRule = {},
                             int frameCap = 60000);

    // A battle as it was kept and played: what it was built from, its record, and what it did to
    // its units event by event.
    struct PlayedBattle
    {
        BattleInputs Inputs;
        ReplayCore::BattleRecord Record;
        std::vector<std::string> Trail;
    };

    // As above for a battle the combat screen kept, also naming the first event where the replay
    // parted from it.
    std::string ReplayBattle(const PlayedBattle& played);

    // Keeps and records every battle the combat screen prepares while it lives, and holds those
    // that ended on their own for a replay (a battle the player left has no end to compare).
    class ScreenBattleRecords
    {
    public:
        using Played = PlayedBattle;

        ScreenBattleRecords();
        ~ScreenBattleRecords();
        ScreenBattleRecords(const ScreenBattleRecords&) = delete;
        ScreenBattleRecords& operator=(const ScreenBattleRecords&) = delete;

        const std::vector<Played>& Battles() const { return m_Battles; }
        // Whether a battle is being recorded now.
        bool Recording() const { return m_Recorder != nullptr; }

    private:
        class Forwarder;
        class Trail;

        void OnPrepared(const ReplayCore::CombatSetup& setup, ReplayCore::BattleContext& battle,
                        ReplayCore::ICombatEvents& events);
        void OnEnded(ReplayCore::BattleContext& battle, bool abandoned);

        BattleInputs m_Inputs;
        std::shared_ptr<Forwarder> m_Forwarder;
        std::unique_ptr<ReplayCore::BattleRecorder> m_Recorder;
        std::vector<std::string> m_Lines;
        // Follows the forwarder, so it goes before it.
        std::unique_ptr<Trail> m_Trail;
        const ReplayCore::BattleContext* m_Battle = nullptr;
        std::vector<Played> m_Battles;
    };
} // namespace Scripts::Testing
