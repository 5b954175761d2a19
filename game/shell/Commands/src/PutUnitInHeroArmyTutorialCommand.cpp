/*
 * Builds the tutorial that leads the player to the card screen's army tab and has them select and
 * use a unit card. The constructor fixes the order of the steps, and ProcessTutorial plays them
 * through m_Tutorial.
 */
#include "game/Commands/TutorialCommands/PutUnitInHeroArmyTutorialCommand.h"

#include "TutorialDefinitionLookup.h"
#include "game/CardScreens/CardManagmentScreen.h"
#include "game/Tutorials/CommonTutorialSteps.h"
#include "game/Tutorials/Steps/CardManagmentScreen/CardManagmentTutorialSteps.h"

#include <memory>
#include <utility>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    using namespace Tutorials::Steps::CardManagmentScreen;
    using Tutorials::NavigateToScreenTutorialStep;
    using Tutorials::WaitForScreen;

    PutUnitInHeroArmyTutorialCommand::PutUnitInHeroArmyTutorialCommand(int32_t priority,
                                                                       std::vector<Korvel::HashString> categories,
                                                                       ConditionPtr condition,
                                                                       bool enableBackNavigationAfterFinish)
        : TutorialCommand(priority, std::move(categories), std::move(condition), enableBackNavigationAfterFinish)
    {
        const auto definition = Detail::TutorialDefinitionNamed(ID);
        // Captures the local definition by reference, so it may be used only inside this
        // constructor.
        const auto step = [&definition](const char* name) { return definition->GetStepDefinition(name); };
        // Each step relies on the place the one before it has reached: the card screen must be
        // open before its army tab can be chosen, and a card must be selected before it can be
        // used.
        m_TutorialSteps = {
            std::make_shared<NavigateToScreenTutorialStep<CardScreen>>(step("navigate_to_cards")),
            std::make_shared<WaitForScreen<CardScreen>>(),
            std::make_shared<CardManagmentNavigateTo>(CardNavigationTab::Army, step("navigate_to_army")),
            std::make_shared<CardManagmentScrollTo>(step("scroll_to_target_position")),
            std::make_shared<SelectNonHeroArmyUnitCardTutorialStep>(step("select_unit_card")),
            std::make_shared<UseUnitCardTutorialStep>(step("use_unit_card")),
        };
    }

    Engine::Task<> PutUnitInHeroArmyTutorialCommand::ProcessTutorial()
    {
        // Awaited, so the command's processing lasts as long as the tutorial.
        co_await m_Tutorial->StartTutorialAsync();
    }
} // namespace Scripts::Runtime::Commands::TutorialCommands
