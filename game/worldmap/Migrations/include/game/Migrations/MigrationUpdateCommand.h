#pragma once

#include "game/Migrations/MigrationCommand.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Map
{
    class IMapService;
    class MapDefinition;
} // namespace Scripts::Runtime::Map

namespace Scripts::Runtime::Dungeons
{
    class IDungeonService;
    class DungeonService;
} // namespace Scripts::Runtime::Dungeons

namespace Scripts::Runtime::Commands::Commands
{
    // For profiles from before the dungeons: every map played past half has the first exit from it
    // handled again, which opens the dungeons placed on it. No command list registers it.
    class MigrationUpdateCommand : public MigrationCommand
    {
    public:
        using MigrationCommand::MigrationCommand;

        std::string_view TypeName() const override { return "MigrationUpdateCommand"; }

    protected:
        void OnSetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        void OnExecute() override;
        // Every map of the maps settings; std::logic_error before they are loaded.
        virtual std::vector<Map::MapDefinition*> AllMaps() const;
        virtual void HandleFirstExit(Dungeons::DungeonService& dungeons, int32_t mapId);

    private:
        Map::IMapService* m_MapService = nullptr;
        Dungeons::IDungeonService* m_DungeonService = nullptr;
    };
} // namespace Scripts::Runtime::Commands::Commands
