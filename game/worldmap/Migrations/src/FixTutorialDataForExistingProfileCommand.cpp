/*
 * Marks tutorials as completed when the profile's arena, map, dungeon and campaign progress shows
 * that the player is already past them. OnSetContexts has to run first, because OnExecute works
 * through the service pointers it stores. OnExecute then takes the sources one after another, and
 * what each check completes goes to the same tutorial manager. The entry tutorial's record is read
 * only after the arena checks, and it decides whether the back key is turned off for a player
 * without an arena.
 */
#include "game/Migrations/FixTutorialDataForExistingProfileCommand.h"

#include "MigrationSettings.h"
#include "framework/Commands/RequiredService.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/ITutorialManager.h"
#include "game/Campaing/ICampaignService.h"
#include "game/Dungeons/DungeonData.h"
#include "game/Dungeons/IDungeonService.h"
#include "game/Map/Data/IMapDataManager.h"
#include "game/Map/Data/MapData.h"
#include "game/Screens/IScreenHolderLocator.h"

namespace Scripts::Runtime::Commands::Commands
{
    using Korvel::Framework::Commands::RequiredService;

    namespace
    {
        constexpr const char* Name = "FixTutorialDataForExistingProfileCommand";
    }

    FixTutorialDataForExistingProfileCommand::FixTutorialDataForExistingProfileCommand(
        int32_t priority, std::vector<Korvel::HashString> categories)
        : Command(priority, std::move(categories))
    {
    }

    // The pointers are borrowed from the locator, so the services have to outlive the command's
    // run.
    void FixTutorialDataForExistingProfileCommand::OnSetContexts(
        const Korvel::Framework::Commands::CommandLocator& locator)
    {
        m_BattleProgress = &RequiredService<Arena::IBattleProgressService>(locator, Name);
        m_MapData = &RequiredService<Map::Data::IMapDataManager>(locator, Name);
        m_Dungeons = &RequiredService<Dungeons::IDungeonService>(locator, Name);
        m_Tutorials = &RequiredService<Tutorials::ITutorialManager>(locator, Name);
        m_ScreenHolderLocator = &RequiredService<Screens::IScreenHolderLocator>(locator, Name);
        m_Campaigns = &RequiredService<Campaing::ICampaignService>(locator, Name);
    }

    void FixTutorialDataForExistingProfileCommand::OnExecute()
    {
        const int32_t maxArena = m_BattleProgress->MaxArenaReached();
        // The arena checks add up: a best arena of 2 completes these ten and ChestSlot below, 1
        // completes just these ten, and 0 neither.
        if (maxArena > 0)
            for (const char* id :
                 {"MapIntro", "FirstBattle", "ForceTotOpenFirstChest", "ForceTotOpenSecondtChest", "RangedBattle",
                  "ReclaimCastle", "RepairCastle", "NavigateToPortal", "SpellBattle", "PutUnitInHeroArmy"})
                m_Tutorials->CompleteTutorial(id);
        if (maxArena > 1)
            m_Tutorials->CompleteTutorial("ChestSlot");

        const int32_t playing = m_MapData->PlayingMap();
        // A later map settles the question by itself, so the data of map 2 is loaded only while
        // map 2 is the one being played.
        bool pastSecondMap = playing > 2;
        if (!pastSecondMap && playing == 2)
        {
            const Map::Data::MapData* second = m_MapData->LoadMap(2);
            // The comparison is strict, and a missing record counts as not passed.
            pastSecondMap = second != nullptr && second->Progress() > 0.3f;
        }
        if (pastSecondMap)
        {
            m_Tutorials->CompleteTutorial("UpgradeUnitCard");
            m_Tutorials->CompleteTutorial("LevelUpHero");
        }

        // One bronze dungeon in a state other than Inaccessible is enough, so a locked one counts
        // as well. Null entries are skipped, and an absent list completes nothing.
        if (const auto bronze = m_Dungeons->GetDungeons(Map::DungeonClass::Bronze))
            for (const Dungeons::DungeonData* dungeon : *bronze)
                if (dungeon != nullptr && dungeon->State != Map::DungeonState::Inaccessible)
                {
                    m_Tutorials->CompleteTutorial("FirstDungeon");
                    break;
                }

        // A player still before the entry tutorial stays on the tutorial map until its last lesson
        // turns the back key on again.
        const Tutorials::TutorialData* repairCastle = m_Tutorials->GetTutorialData(Tutorials::RepairCastle);
        // No record counts the same as an unfinished tutorial. Without a screen holder the back
        // key is left as it is.
        if (maxArena == 0 && (repairCastle == nullptr || !repairCastle->Completed))
            if (auto* holder = m_ScreenHolderLocator->GetScreenHolder())
                holder->SetBackAction(false);

        const std::optional<int32_t> rudoridadId = RudoridadCampaignId();
        const Campaing::CampaingData* rudoridad =
            rudoridadId.has_value() ? m_Campaigns->GetCampaign(*rudoridadId) : nullptr;
        // A missing id, an unknown campaign and one still locked end alike: nothing more is
        // completed.
        if (rudoridad != nullptr && Campaing::IsUnlockedOrLater(rudoridad->State))
            for (const char* id :
                 {"ShowCampaingInfo", "NewCampaingIntro_GoToMap", "NewCampaingIntro_InMap", "PickYggdrasilRoot"})
                m_Tutorials->CompleteTutorial(id);
    }

    // Virtual, so a test can choose the campaign without maps settings; this version throws
    // std::logic_error when none are loaded.
    std::optional<int32_t> FixTutorialDataForExistingProfileCommand::RudoridadCampaignId() const
    {
        return MigrationSettings::RudoridadCampaignId(Name);
    }
} // namespace Scripts::Runtime::Commands::Commands
