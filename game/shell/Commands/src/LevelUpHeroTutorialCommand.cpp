/*
 * Shows the player how to level up a hero and what the hero's stats mean. The first six steps lead
 * from any screen to the hero popup, and the other six explain one stat each. The constructor
 * builds the list from a single named definition, and ProcessTutorial starts it a frame later.
 */
#include "game/Commands/TutorialCommands/LevelUpHeroTutorialCommand.h"

#include "TutorialDefinitionLookup.h"
#include "engine/async/Awaiters.h"
#include "game/CardScreens/CardManagmentScreen.h"
#include "game/CardScreens/HeroCardInfoPopup.h"
#include "game/Tutorials/CommonTutorialSteps.h"
#include "game/Tutorials/Steps/CardInfoScreen/CardInfoTutorialSteps.h"
#include "game/Tutorials/Steps/CardManagmentScreen/CardManagmentTutorialSteps.h"

#include <memory>
#include <utility>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    using namespace Tutorials::Steps::CardManagmentScreen;
    using Tutorials::NavigateToScreenTutorialStep;
    using Tutorials::WaitForScreen;
    using Tutorials::Steps::CardInfoScreen::SelectHeroStatsTutorialStep;

    LevelUpHeroTutorialCommand::LevelUpHeroTutorialCommand(int32_t priority, std::vector<Korvel::HashString> categories,
                                                           ConditionPtr condition, bool enableBackNavigationAfterFinish)
        : TutorialCommand(priority, std::move(categories), std::move(condition), enableBackNavigationAfterFinish)
    {
        const auto definition = Detail::TutorialDefinitionNamed(ID);
        // Counted from zero, the stat steps hold places 6 to 11: "show_hero_info" at 6 is for the
        // points and "magic_description" at 11 for magic. A step added or removed ahead of them
        // shifts all six, and each would then frame the wrong stat. The leadership place, 10, uses
        // the definition named "morale_description".
        const auto step = [&definition](const char* name) { return definition->GetStepDefinition(name); };
        // The six stat steps frame by their place in this list: points, attack, defense, luck,
        // leadership, magic.
        m_TutorialSteps = {
            std::make_shared<NavigateToScreenTutorialStep<CardScreen>>(step("navigate_to_hero")),
            std::make_shared<WaitForScreen<CardScreen>>(),
            std::make_shared<CardManagmentScrollTo>(step("scroll_to_target_pos")),
            std::make_shared<SelectHeroCardTutorialStep>(step("select_hero")),
            std::make_shared<HeroCardUpgradeTutorialStep>(step("click_level_up")),
            std::make_shared<WaitForScreen<Screens::HeroCardInfoPopup>>(),
            std::make_shared<SelectHeroStatsTutorialStep>(step("show_hero_info")),
            std::make_shared<SelectHeroStatsTutorialStep>(step("attack_description")),
            std::make_shared<SelectHeroStatsTutorialStep>(step("defense_description")),
            std::make_shared<SelectHeroStatsTutorialStep>(step("luck_description")),
            std::make_shared<SelectHeroStatsTutorialStep>(step("morale_description")),
            std::make_shared<SelectHeroStatsTutorialStep>(step("magic_description")),
        };
    }

    Engine::Task<> LevelUpHeroTutorialCommand::ProcessTutorial()
    {
        // One frame passes before the navigation to the card screen begins, so it is not started
        // from within the launching frame.
        co_await Engine::NextFrame();
        co_await m_Tutorial->StartTutorialAsync();
    }
} // namespace Scripts::Runtime::Commands::TutorialCommands
