#pragma once

#include "game/Commands/TutorialCommands/TutorialCommand.h"

namespace Scripts::Runtime::Map
{
    class PlayerMapNavigation;
}

namespace Scripts::Runtime::Commands::TutorialCommands
{
    // A map tutorial during which the hero starts nothing he walks up to: its steps start the
    // interactions themselves. A failed run gives the hero his interactions back too.
    class InteractionLockedTutorialCommand : public MapTutorialCommand
    {
    public:
        using MapTutorialCommand::MapTutorialCommand;

    protected:
        Engine::Task<> OnBeforeStart() override;
        Engine::Task<> OnBeforeFinish() override;

        Map::PlayerMapNavigation* m_PlayerNavigation = nullptr;
    };
} // namespace Scripts::Runtime::Commands::TutorialCommands
