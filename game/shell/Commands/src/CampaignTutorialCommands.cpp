/*
 * Builds the step lists of the campaign tutorials. Each constructor finds its tutorial's
 * definition by id, takes the step definitions from it by name and puts the steps in the order
 * they run. This happens when the command is created, so the tutorial settings have to be there by
 * then, and later changes to them do not reach a list already built. Apart from
 * NewCampaingIntro_GoToMapTutorialCommand, which plays its tutorial itself and acts once more
 * after it has finished, the commands leave the run to their base classes.
 */
#include "TutorialDefinitionLookup.h"
#include "game/Campaing/CampaignDetailPopup.h"
#include "game/Campaing/MapInfoPopup.h"
#include "game/Commands/TutorialCommands/NewCampaignPantheonIntro_InMapTutorialCommand.h"
#include "game/Commands/TutorialCommands/NewCampaingIntro_GoToMapTutorialCommand.h"
#include "game/Commands/TutorialCommands/NewCampaingIntro_InMapTutorialCommand.h"
#include "game/Commands/TutorialCommands/PickYggdrasilRootTutorialCommand.h"
#include "game/Commands/TutorialCommands/ShipTravelTutorialCommand.h"
#include "game/Commands/TutorialCommands/ShowCampaingInfoTutorialCommand.h"
#include "game/Commands/TutorialCommands/UnlockMapUnitTutorialCommand.h"
#include "game/Map/MapOverlays.h"
#include "game/Map/MapScreen.h"
#include "game/Tutorials/AvatarTutorialHint.h"
#include "game/Tutorials/CommonTutorialSteps.h"
#include "game/Tutorials/Steps/Campaign/CampaignTutorialSteps.h"
#include "game/Tutorials/Steps/EntryTutorial/ClickToChestAndGetReward.h"
#include "game/Tutorials/Steps/EntryTutorial/ClickToInteractAndForceFinish.h"
#include "game/Tutorials/Steps/EntryTutorial/ClickToMoveToMapObject.h"
#include "game/Tutorials/Steps/EntryTutorial/FocusMapInteractableTutorialStep.h"
#include "game/Tutorials/Steps/FocusOnMapOverlay.h"

#include <memory>
#include <utility>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    using namespace Tutorials::Steps;
    using Tutorials::Avatar;
    using KeyList = std::vector<Korvel::HashString>;

    namespace
    {
        // The world map button, the campaign popup and the campaign entry the selector step takes.
        template <typename TSelectorStep> TutorialCommand::StepList CampaignIntroSteps(const char* tutorialId)
        {
            // Used straight away without a check, so the id has to be one the tutorial settings
            // know.
            const auto definition = Detail::TutorialDefinitionNamed(tutorialId);
            // The wait between the two taps takes no definition, since it shows nothing and only
            // holds the run until the popup is up. Without it the selector step could start before
            // there is a campaign entry to point at.
            return {std::make_shared<Campaign::ClickToWorldMapMapScreen>(
                        definition->GetStepDefinition("click_on_world_map")),
                    std::make_shared<Tutorials::WaitForScreen<Campaing::CampaignDetailPopup>>(),
                    std::make_shared<TSelectorStep>(definition->GetStepDefinition("click_on_campaign"))};
        }
    } // namespace

    // The only steps here that tie to a screen by type are the wait and those after it: the tap on
    // the info button has to come before the wait, as it is what brings MapInfoPopup up.
    ShowCampaingInfoTutorialCommand::ShowCampaingInfoTutorialCommand(int32_t priority, KeyList categories,
                                                                     ConditionPtr condition,
                                                                     bool enableBackNavigationAfterFinish)
        : InteractionLockedTutorialCommand(priority, std::move(categories), std::move(condition),
                                           enableBackNavigationAfterFinish)
    {
        const auto definition = Detail::TutorialDefinitionNamed(ID);
        // The last three steps explain parts of the same popup, so they stay behind the wait. Each
        // name, such as "map_info", has to exist under this tutorial in the settings.
        m_TutorialSteps = {
            std::make_shared<Tutorials::ShowAvatarTutorialHint>(Avatar::Castle, definition->GetStepDefinition("intro")),
            std::make_shared<Campaign::ClickToMapInfoScreen>(definition->GetStepDefinition("click_on_info")),
            std::make_shared<Tutorials::WaitForScreen<Campaing::MapInfoPopup>>(),
            std::make_shared<Campaign::MapInfoScreen_MapInfo>(definition->GetStepDefinition("map_info")),
            std::make_shared<Campaign::MapInfoScreen_StoryInfo>(definition->GetStepDefinition("story_info")),
            std::make_shared<Campaign::MapInfoScreen_FeaturesInfo>(definition->GetStepDefinition("features_info"))};
    }

    NewCampaingIntro_GoToMapTutorialCommand::NewCampaingIntro_GoToMapTutorialCommand(
        int32_t priority, KeyList categories, ConditionPtr condition, bool enableBackNavigationAfterFinish)
        : TutorialCommand(priority, std::move(categories), std::move(condition), enableBackNavigationAfterFinish)
    {
        const auto definition = Detail::TutorialDefinitionNamed(ID);
        // Kept in a member as well as in the step list, because the callback below needs this very
        // step and its own type: TriggerAction() is called on it after the run.
        m_NavigateToMapTutorialStep =
            std::make_shared<Tutorials::NavigateToScreenTutorialStepComplete<Screens::MapScreen>>(
                definition->GetStepDefinition("intro"), Avatar::Castle);
        m_TutorialSteps = {m_NavigateToMapTutorialStep};
        // Only once the command has finished, so the map's own tutorials are not held up by it.
        m_AfterCompleteCallback = [step = m_NavigateToMapTutorialStep] { step->TriggerAction(); };
    }

    // Derives from TutorialCommand directly, which leaves this method open, so the class has to
    // start the run itself. No wait for the map comes first, as this tutorial is what leads there.
    Engine::Task<> NewCampaingIntro_GoToMapTutorialCommand::ProcessTutorial()
    {
        // m_Tutorial is null until an execution has created it, so this may only run as part of
        // one. An error from a step is not caught here and goes on to the caller.
        co_await m_Tutorial->StartTutorialAsync();
    }

    // Shares its steps with the Pantheon intro below except for the selector step, which decides
    // the campaign entry the player is led to. Both ids need "click_on_world_map" and
    // "click_on_campaign" in the settings.
    NewCampaingIntro_InMapTutorialCommand::NewCampaingIntro_InMapTutorialCommand(int32_t priority, KeyList categories,
                                                                                 ConditionPtr condition,
                                                                                 bool enableBackNavigationAfterFinish)
        : InteractionLockedTutorialCommand(priority, std::move(categories), std::move(condition),
                                           enableBackNavigationAfterFinish)
    {
        m_TutorialSteps = CampaignIntroSteps<Campaign::MapPortalCamapignSelectorFocusTutorialStep>(ID);
    }

    NewCampaignPantheonIntro_InMapTutorialCommand::NewCampaignPantheonIntro_InMapTutorialCommand(
        int32_t priority, KeyList categories, ConditionPtr condition, bool enableBackNavigationAfterFinish)
        : InteractionLockedTutorialCommand(priority, std::move(categories), std::move(condition),
                                           enableBackNavigationAfterFinish)
    {
        m_TutorialSteps = CampaignIntroSteps<Campaign::MapPortalCampaignSelectorFocusPantheonTutorialStep>(ID);
    }

    // Takes no back-key flag: the literal true means the back key always works again after this
    // tutorial.
    PickYggdrasilRootTutorialCommand::PickYggdrasilRootTutorialCommand(int32_t priority, KeyList categories,
                                                                       ConditionPtr condition)
        : MapTutorialCommand(priority, std::move(categories), std::move(condition), true)
    {
        const auto definition = Detail::TutorialDefinitionNamed(ID);
        // The same RootId goes to the first two steps, so the object shown is the one the player
        // is then sent to. The last step needs no id, as it picks its overlay by side.
        m_TutorialSteps = {std::make_shared<EntryTutorial::FocusMapInteractableTutorialStep>(
                               RootId, Avatar::Castle, definition->GetStepDefinition("focus_root")),
                           std::make_shared<EntryTutorial::ClickToMoveToMapObject>(
                               RootId, false, definition->GetStepDefinition("pick_root")),
                           std::make_shared<FocusOnMapOverlay>(Screens::OverlayType::Right,
                                                               definition->GetStepDefinition("root_info"))};
    }

    UnlockMapUnitTutorialCommand::UnlockMapUnitTutorialCommand(int32_t priority, KeyList categories,
                                                               ConditionPtr condition,
                                                               bool enableBackNavigationAfterFinish)
        : MapTutorialCommand(priority, std::move(categories), std::move(condition), enableBackNavigationAfterFinish)
    {
        const auto definition = Detail::TutorialDefinitionNamed(ID);
        // The chest comes first because the closing hint speaks about what it gave. For ChestId
        // 2019 the list has two steps, "pick_chest" and "finish".
        m_TutorialSteps = {std::make_shared<EntryTutorial::ClickToChestAndGetReward>(
                               ChestId, definition->GetStepDefinition("pick_chest")),
                           std::make_shared<Tutorials::ShowAvatarTutorialHint>(
                               Avatar::Castle, definition->GetStepDefinition("finish"))};
    }

    // One class for several harbours: the id chooses the texts and the harbour id the object, and
    // nothing here checks that the two belong together.
    ShipTravelTutorialCommand::ShipTravelTutorialCommand(int32_t priority, std::string idKey, int32_t harbourId,
                                                         KeyList categories, ConditionPtr condition,
                                                         bool enableBackNavigationAfterFinish)
        : MapTutorialCommand(priority, std::move(categories), std::move(condition), enableBackNavigationAfterFinish),
          m_TutorialId(std::move(idKey)), m_HarbourId(harbourId)
    {
        // Looks up by the member and not by idKey, which has been moved from by now and may be
        // empty. The harbour id is a plain number, so the parameter can still be used below.
        const auto definition = Detail::TutorialDefinitionNamed(m_TutorialId);
        m_TutorialSteps = {std::make_shared<EntryTutorial::FocusMapInteractableTutorialStep>(
                               harbourId, Avatar::Castle, definition->GetStepDefinition("focus")),
                           std::make_shared<EntryTutorial::ClickToInteractAndForceFinish>(
                               harbourId, definition->GetStepDefinition("interact"))};
    }
} // namespace Scripts::Runtime::Commands::TutorialCommands
