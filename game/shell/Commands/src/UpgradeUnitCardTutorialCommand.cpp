/*
 * Builds the step list of the tutorial that leads the player to a unit card and its upgrade, and
 * plays it on request. The constructor looks the definition up by the command's ID, fetches the
 * named step records from it and fills m_TutorialSteps in playing order. ProcessTutorial adds
 * nothing to that list and only awaits the start of m_Tutorial. A step name used here has to match
 * a record of the definition.
 */
#include "game/Commands/TutorialCommands/UpgradeUnitCardTutorialCommand.h"

#include "TutorialDefinitionLookup.h"
#include "game/CardScreens/CardInfoPopup.h"
#include "game/CardScreens/CardManagmentScreen.h"
#include "game/Map/MapScreen.h"
#include "game/Tutorials/CommonTutorialSteps.h"
#include "game/Tutorials/Steps/CardInfoScreen/CardInfoTutorialSteps.h"
#include "game/Tutorials/Steps/CardManagmentScreen/CardManagmentTutorialSteps.h"

#include <memory>
#include <utility>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    using namespace Tutorials::Steps::CardManagmentScreen;
    using Tutorials::NavigateToScreenTutorialStep;
    using Tutorials::SetTutorialAsCompletedStep;
    using Tutorials::WaitForScreen;
    using Tutorials::Steps::CardInfoScreen::UnitInfoCloseTutorialStep;
    using Tutorials::Steps::CardInfoScreen::UnitInfoUpgradeTutorialStep;

    UpgradeUnitCardTutorialCommand::UpgradeUnitCardTutorialCommand(int32_t priority,
                                                                   std::vector<Korvel::HashString> categories,
                                                                   ConditionPtr condition,
                                                                   bool enableBackNavigationAfterFinish)
        : TutorialCommand(priority, std::move(categories), std::move(condition), enableBackNavigationAfterFinish)
    {
        // Looked up once and shared by all the named steps below. The lambda holds it by
        // reference, which is enough because it is called only while this constructor runs.
        const auto definition = Detail::TutorialDefinitionNamed(ID);
        const auto step = [&definition](const char* name) { return definition->GetStepDefinition(name); };
        // Each screen wait stands directly after the step that leads to its screen, so the steps
        // behind it find that screen open. The waits, the completion and the last navigation take
        // no record.
        m_TutorialSteps = {
            std::make_shared<NavigateToScreenTutorialStep<CardScreen>>(step("navigate_to_cards")),
            std::make_shared<WaitForScreen<CardScreen>>(),
            std::make_shared<CardManagmentNavigateTo>(CardNavigationTab::Army, step("navigate_to_army")),
            std::make_shared<CardManagmentScrollTo>(step("scroll_to_target_pos")),
            std::make_shared<SelectUpgradableUnitCardTutorialStep>(step("select_card")),
            std::make_shared<UnitCardInfoTutorialStep>(step("click_to_unit_upgrade")),
            std::make_shared<WaitForScreen<Screens::CardInfoPopup>>(),
            std::make_shared<UnitInfoUpgradeTutorialStep>(step("click_upgrade")),
            // Done once the upgrade was pressed: closing the popup and going on are extras.
            std::make_shared<SetTutorialAsCompletedStep>(),
            std::make_shared<UnitInfoCloseTutorialStep>(step("close_upgrade_screen")),
            std::make_shared<NavigateToScreenTutorialStep<Screens::MapScreen>>(),
        };
    }

    Engine::Task<> UpgradeUnitCardTutorialCommand::ProcessTutorial()
    {
        // Awaited, so this task ends no earlier than the tutorial's start task does.
        co_await m_Tutorial->StartTutorialAsync();
    }
} // namespace Scripts::Runtime::Commands::TutorialCommands
