/*
 * Answers which game features are open, from a debug flag, the highest arena reached and tutorial
 * progress. Until Initialised has fetched the two services from the locator, the queries see null
 * pointers and fall back to arena 0 and a locked castle. The restart flag lives behind
 * GameRestart's static calls, so instances of this class share it.
 */
#include "game/Boothstrap/ZelvanGameState.h"

#include "framework/Core/Messages.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/GameRestart.h"
#include "game/BoothstrapCore/ITutorialManager.h"
#include "game/Events/ChannelId.h"

namespace Scripts::Runtime::Boothstrap
{
    ZelvanGameState::ZelvanGameState(IZelvanGameContext& context) : m_Context(&context) {}

    void ZelvanGameState::SetRestarted(bool restarted)
    {
        GameRestart::SetRestarted(restarted);
    }

    void ZelvanGameState::ResetStatics()
    {
        GameRestart::SetRestarted(false);
    }

    bool ZelvanGameState::WasRestarted() const
    {
        return GameRestart::Restarted();
    }

    void ZelvanGameState::Initialised()
    {
        m_GameInitialised = true;
        auto& locator = m_Context->ServiceLocator();
        m_TutorialData = locator.Get<Tutorials::ITutorialManager>();
        m_BattleProgress = locator.Get<Arena::IBattleProgressService>();
    }

    void ZelvanGameState::Start()
    {
        // Both flags are settled before the message goes out, so a GAME_STARTED subscriber that
        // asks WasRestarted gets false. Code that needs the restart flag must read it before
        // Start.
        m_GameRunning = true;
        GameRestart::SetRestarted(false);
        Korvel::Framework::Core::Messages::Publish(Events::ChannelId::GAME_STARTED);
    }

    int32_t ZelvanGameState::MaxArenaReached() const
    {
        return m_BattleProgress != nullptr ? m_BattleProgress->MaxArenaReached() : 0;
    }

    bool ZelvanGameState::CastleUnlocked() const
    {
        return m_TutorialData != nullptr && m_TutorialData->EntryTutorialCompleted();
    }

    bool ZelvanGameState::AutoFightEnabled() const
    {
        // The comparison is strict: arena 3 keeps auto-fight off and arena 4 turns it on, unless
        // m_Debug is set.
        return m_Debug || MaxArenaReached() > 3;
    }

    bool ZelvanGameState::FightSpeedupEnabled() const
    {
        return m_Debug || CastleUnlocked();
    }

    bool ZelvanGameState::PassEnabled() const
    {
        return m_Debug || CastleUnlocked();
    }

    bool ZelvanGameState::SkipEnabled() const
    {
        return m_Debug || CastleUnlocked();
    }

    bool ZelvanGameState::TrophyEnabled() const
    {
        return MaxArenaReached() > 0;
    }

    bool ZelvanGameState::KillerChestEnabled() const
    {
        // m_Debug has no say in the trophy and chest checks; only arena progress opens them.
        return MaxArenaReached() > 0;
    }

    bool ZelvanGameState::SlayerChestEnabled() const
    {
        return MaxArenaReached() > 2;
    }

    bool ZelvanGameState::NavigationUnlocked(GameNavigation navigator) const
    {
        // Trophy depends on arenas, so it is decided before the tutorial service is needed. Every
        // other target waits for the RepairCastle tutorial, and missing tutorial data counts as
        // locked.
        if (navigator == GameNavigation::Trophy)
            return TrophyEnabled();
        if (m_TutorialData == nullptr)
            return false;
        const Tutorials::TutorialData* data = m_TutorialData->GetTutorialData(Tutorials::RepairCastle);
        return data != nullptr && data->Completed;
    }
} // namespace Scripts::Runtime::Boothstrap
