#pragma once

#include "game/Combat/BattleRecord.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A battle that plays itself: two AI sides of plain unit stacks on a generated grid (12 x 10
// unless asked otherwise), run by the real combat controller on a virtual clock. With the same
// seed it replays to the byte.
namespace Scripts::AI::Brains
{
    class AiBrainSetup;
}

namespace External_Assets::HexCombat::Scripts::Core
{
    class BattleContext;
    class IGamePlayHero;
    class IPlayerBrain;
} // namespace External_Assets::HexCombat::Scripts::Core

namespace Scripts::AI::Harness
{
    struct SurvivorCount
    {
        // "<unit name> #<instance id> player <side>".
        std::string Unit;
        int Creatures = 0;
    };

    struct AiBattleResult
    {
        // The side whose units are left; -1 when nobody won.
        int Winner = -1;
        int Turns = 0;
        // Every unit present at set-up, in set-up order, with the creatures it has left.
        std::vector<SurvivorCount> Survivors;
        // One line per combat event and unit move.
        std::vector<std::string> EventLog;
        int Frames = 0;
        // Times a unit of either side was handed its turn.
        int Activations = 0;
        // Spells each side's hero cast.
        std::array<int, 2> SpellsCast{};
        // The battle was torn down while a unit walked (see AiBattleOptions::TearDownMidMove).
        bool TornDownMidMove = false;
        // What the battle was built from besides the options: each side's stacks as (kind,
        // creatures), in set-up order.
        std::array<std::vector<std::pair<int, int>>, 2> Armies;
        // The seed of the battle's own stream, the decisions of both sides and how it ended.
        External_Assets::HexCombat::Scripts::Core::BattleRecord Record;
    };

    struct AiBattleOptions
    {
        int32_t Seed = 1;
        // Frames allowed before the battle counts as stuck.
        int FrameCap = 60000;
        // The grid's columns and rows; the sides stand in the two outer columns of each end.
        int GridWidth = 12;
        int GridHeight = 10;
        // Stacks a side; 0 draws three or four from the seeded source.
        int Stacks = 0;
        // When set, side 1 is played by the brain this set-up makes (the simple brain
        // otherwise).
        std::shared_ptr<Scripts::AI::Brains::AiBrainSetup> SideOneSetup = nullptr;
        // When set, the side plays with this hero (its spells and mana) instead of a plain one
        // without spells, and is played by this brain instead of the one above.
        std::array<std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IGamePlayHero>, 2> Heroes{};
        std::array<std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IPlayerBrain>, 2> Brains{};
        // Seconds a unit takes to walk one cell; 0 moves it at once.
        float WalkSeconds = 0.0f;
        // When set, the units and the controller go as soon as a unit is walking, without the
        // battle being cancelled first, and the runtime then runs this many more frames (a
        // player leaving the battle screen mid-move). No result is read then.
        bool TearDownMidMove = false;
        int FramesAfterTearDown = 120;
        // The frame step of the battle's runtime, and the global draws taken each frame of the
        // battle (as idle animations take theirs): neither may change how the battle goes.
        double FrameSeconds = 1.0 / 60.0;
        int DrawsPerFrame = 0;
        // A rule of the battle for tests, run with the battle as each turn starts.
        std::function<void(External_Assets::HexCombat::Scripts::Core::BattleContext&)> TurnRule = nullptr;
        // The finished battle is played again (see ReplayDifference) and must end the same, or
        // RunAiBattle fails with the first difference; whoever plays the sides, as their brains
        // draw from streams of their own and a cast's aim is recorded. A battle torn down
        // mid-move is not played again.
        bool CheckReplay = true;
    };

    // Runs one battle from set-up to result. Fails with std::runtime_error carrying the log so
    // far when the battle has not finished within the frame cap. Resets the engine and
    // framework statics it touches first, so battles in one process do not leak into each
    // other.
    AiBattleResult RunAiBattle(const AiBattleOptions& options);

    // Plays the battle again headless from its record: the same seed and armies, the recorded
    // decisions in place of the brains, at twice the frame step and with another global draw
    // each frame. The first way it ended otherwise (naming the unit), or a decision it could
    // not make again; empty when it ended alike.
    std::string ReplayDifference(const AiBattleOptions& options, const AiBattleResult& played);

    // The log as one text, a line each.
    std::string JoinLog(const std::vector<std::string>& log);
} // namespace Scripts::AI::Harness
