#pragma once

#include "game/Migrations/MigrationCommand.h"

namespace Scripts::Runtime::Player
{
    class IPlayerDetails;
}
namespace Scripts::Runtime::Configuration
{
    class IZelvanConfiguration;
}

namespace Scripts::Runtime::Commands::Commands
{
    // The build that added arenas: a score at or above the top of the player's arena range is
    // set 25 below that top, so the player stays in the arena the new ranks put him in.
    class MigrationNewArenasUpdateCommand : public MigrationCommand
    {
    public:
        using MigrationCommand::MigrationCommand;

        std::string_view TypeName() const override { return "MigrationNewArenasUpdateCommand"; }

    protected:
        void OnSetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        void OnExecute() override;

    private:
        Player::IPlayerDetails* m_PlayerDetails = nullptr;
        Configuration::IZelvanConfiguration* m_Configuration = nullptr;
    };
} // namespace Scripts::Runtime::Commands::Commands
