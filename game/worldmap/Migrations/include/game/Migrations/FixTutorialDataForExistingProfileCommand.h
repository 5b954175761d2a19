#pragma once

#include "framework/Commands/Command.h"
#include "framework/Commands/HashString.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}
namespace Scripts::Runtime::Map::Data
{
    class IMapDataManager;
}
namespace Scripts::Runtime::Dungeons
{
    class IDungeonService;
}
namespace Scripts::Runtime::Tutorials
{
    class ITutorialManager;
}
namespace Scripts::Runtime::Screens
{
    class IScreenHolderLocator;
}
namespace Scripts::Runtime::Campaing
{
    class ICampaignService;
}

namespace Scripts::Runtime::Commands::Commands
{
    // Runs at every start: marks as done the tutorials a profile's progress has already gone past
    // (arenas, maps, dungeons, the second campaign), so an existing player is never led through
    // them again, and keeps back navigation off for a player still in the entry tutorial.
    class FixTutorialDataForExistingProfileCommand : public Korvel::Framework::Commands::Command
    {
    public:
        FixTutorialDataForExistingProfileCommand(int32_t priority, std::vector<Korvel::HashString> categories);

        std::string_view TypeName() const override { return "FixTutorialDataForExistingProfileCommand"; }

    protected:
        void OnSetContexts(const Korvel::Framework::Commands::CommandLocator& locator) override;
        void OnExecute() override;
        // The id of the maps settings' Rudoridad campaign, none when the settings name none;
        // std::logic_error when the maps settings are not loaded.
        virtual std::optional<int32_t> RudoridadCampaignId() const;

    private:
        Arena::IBattleProgressService* m_BattleProgress = nullptr;
        Map::Data::IMapDataManager* m_MapData = nullptr;
        Dungeons::IDungeonService* m_Dungeons = nullptr;
        Tutorials::ITutorialManager* m_Tutorials = nullptr;
        Screens::IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
        Campaing::ICampaignService* m_Campaigns = nullptr;
    };
} // namespace Scripts::Runtime::Commands::Commands
