/*
 * Switches off map interaction for the length of a tutorial. The start hook stores the navigation
 * and the finish hook uses it to lift the lock before the base finishes; without a navigation both
 * skip the lock.
 */
#include "game/Commands/TutorialCommands/InteractionLockedTutorialCommand.h"

#include "game/Map/PlayerMapNavigation.h"
#include "game/Tutorials/TutorialContext.h"

namespace Scripts::Runtime::Commands::TutorialCommands
{
    Engine::Task<> InteractionLockedTutorialCommand::OnBeforeStart()
    {
        co_await MapTutorialCommand::OnBeforeStart();
        m_PlayerNavigation = m_TutorialContext->TutorialDependencyLocator().Get<Map::PlayerMapNavigation>();
        if (m_PlayerNavigation != nullptr)
            m_PlayerNavigation->AllowInteract(false);
    }

    Engine::Task<> InteractionLockedTutorialCommand::OnBeforeFinish()
    {
        if (m_PlayerNavigation != nullptr)
            m_PlayerNavigation->AllowInteract(true);
        m_PlayerNavigation = nullptr;
        co_await MapTutorialCommand::OnBeforeFinish();
    }
} // namespace Scripts::Runtime::Commands::TutorialCommands
