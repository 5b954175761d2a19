#pragma once

#include "game/BoothstrapCore/IDebugSwitch.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/BoothstrapCore/IZelvanGameState.h"

#include <cstdint>

namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}

namespace Scripts::Runtime::Tutorials
{
    class ITutorialManager;
}

namespace Scripts::Runtime::Boothstrap
{
    // The run flags of one game context and the feature gates, derived on every read from the
    // arena and tutorial progress. A gate read while a progress service is missing counts that
    // progress as none.
    class ZelvanGameState final : public IZelvanGameState, public IDebugSwitch
    {
    public:
        explicit ZelvanGameState(IZelvanGameContext& context);

        // After the container's initialization pass: fetches the progress services.
        void Initialised();
        // At the end of the start flow: the game runs; publishes GAME_STARTED.
        void Start();
        void SetDebug(bool debug) override { m_Debug = debug; }

        // Set when the game restarts from the settings; the next Start clears it.
        static void SetRestarted(bool restarted);
        // Back to a fresh process (test fixtures).
        static void ResetStatics();

        bool WasRestarted() const override;
        bool GameRunning() const override { return m_GameRunning; }
        bool Debug() const override { return m_Debug; }
        bool GameInitialised() const override { return m_GameInitialised; }
        bool AutoFightEnabled() const override;
        bool FightSpeedupEnabled() const override;
        bool PassEnabled() const override;
        bool SkipEnabled() const override;
        bool TrophyEnabled() const override;
        bool KillerChestEnabled() const override;
        bool SlayerChestEnabled() const override;
        bool NavigationUnlocked(GameNavigation navigator) const override;

        // The entry tutorial is completed.
        bool CastleUnlocked() const;

    private:
        int32_t MaxArenaReached() const;

        bool m_Debug = false;
        bool m_GameRunning = false;
        bool m_GameInitialised = false;
        IZelvanGameContext* m_Context;
        const Tutorials::ITutorialManager* m_TutorialData = nullptr;
        const Arena::IBattleProgressService* m_BattleProgress = nullptr;
    };
} // namespace Scripts::Runtime::Boothstrap
