/*
 * Answers the game-state queries from public flags: a test changes a flag and the next query
 * returns it, with no event raised and no rule linking one flag to another. Both interfaces are
 * served by one object, so callers holding either of them read the same flags.
 */
#pragma once

#include "game/BoothstrapCore/IDebugSwitch.h"
#include "game/BoothstrapCore/IZelvanGameState.h"

namespace Scripts::Testing
{
    // The game's state and feature gates as the test sets them: a running, initialised game,
    // every navigation open and every gate closed unless the test opens it.
    class FakeGameState final : public Scripts::Runtime::Boothstrap::IZelvanGameState,
                                public Scripts::Runtime::Boothstrap::IDebugSwitch
    {
    public:
        bool Restarted = false;
        // Independent of Initialised: clearing this alone leaves GameInitialised true.
        bool Running = true;
        bool DebugOn = false;
        bool Initialised = true;
        bool AutoFight = false;
        bool Speedup = false;
        bool Pass = false;
        bool Skip = false;
        bool Trophy = false;
        bool KillerChest = false;
        bool SlayerChest = false;

        bool WasRestarted() const override { return Restarted; }
        bool GameRunning() const override { return Running; }
        bool Debug() const override { return DebugOn; }
        bool GameInitialised() const override { return Initialised; }
        bool AutoFightEnabled() const override { return AutoFight; }
        bool FightSpeedupEnabled() const override { return Speedup; }
        bool PassEnabled() const override { return Pass; }
        bool SkipEnabled() const override { return Skip; }
        bool TrophyEnabled() const override { return Trophy; }
        bool KillerChestEnabled() const override { return KillerChest; }
        bool SlayerChestEnabled() const override { return SlayerChest; }
        // Ignores its argument and has no flag behind it, so a locked navigation cannot be set up
        // here.
        bool NavigationUnlocked(Scripts::Runtime::Boothstrap::GameNavigation) const override { return true; }
        // Writes the field Debug reads, so a later query sees the change.
        void SetDebug(bool debug) override { DebugOn = debug; }
    };
} // namespace Scripts::Testing
