#pragma once

#include "game/Migrations/MigrationCommand.h"

#include <string>

namespace Scripts::Runtime::Map::Data
{
    class IMapDataManager;
}
namespace Scripts::Runtime::Tutorials
{
    class ITutorialManager;
}

namespace Scripts::Runtime::Commands::Commands
{
    // The two builds whose tutorial map could not be finished: a player still on map 1 starts it
    // again, and, when he never reached map 2, the tutorials with it.
    class MigrationTutorialRevertCommand : public MigrationCommand
    {
    public:
        using MigrationCommand::MigrationCommand;

        std::string_view TypeName() const override { return "MigrationTutorialRevertCommand"; }
        std::string CmdName() const override { return "MigrationTutorialRevertCommand"; }

    protected:
        void OnSetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        void OnExecute() override;

    private:
        Map::Data::IMapDataManager* m_MapData = nullptr;
        Tutorials::ITutorialManager* m_Tutorials = nullptr;
    };
} // namespace Scripts::Runtime::Commands::Commands
