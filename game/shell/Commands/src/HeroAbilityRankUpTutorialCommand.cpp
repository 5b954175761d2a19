/*
 * Teaches the upgrade of a hero's ability in three stages: reach the hero through the card screen,
 * tour the ability part of the hero popup, then upgrade twice. The constructor fixes the sixteen
 * steps and takes their definitions by name from one tutorial definition. ProcessTutorial lets a
 * frame pass before it starts them.
 */
#include "game/Commands/TutorialCommands/HeroAbilityRankUpTutorialCommand.h"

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
    using namespace Tutorials::Steps::CardInfoScreen;
    using Tutorials::NavigateToScreenTutorialStep;
    using Tutorials::WaitForScreen;

    HeroAbilityRankUpTutorialCommand::HeroAbilityRankUpTutorialCommand(int32_t priority,
                                                                       std::vector<Korvel::HashString> categories,
                                                                       ConditionPtr condition,
                                                                       bool enableBackNavigationAfterFinish)
        : TutorialCommand(priority, std::move(categories), std::move(condition), enableBackNavigationAfterFinish)
    {
        const auto definition = Detail::TutorialDefinitionNamed(ID);
        // Captures the definition by reference, which is enough because the helper is used only
        // inside this constructor.
        const auto step = [&definition](const char* name) { return definition->GetStepDefinition(name); };
        // Each change of screen is followed by a WaitForScreen step, so nothing points at the card
        // list or the popup before it is there. The second ability is selected before its levels
        // and the upgrade button are shown, since those describe the selected ability.
        // ShowHeroSelectedAbilityScreenTutorialStep is used twice, first to present the ability
        // and at the end, as "congrats", after both upgrades.
        m_TutorialSteps = {
            std::make_shared<NavigateToScreenTutorialStep<CardScreen>>(step("go_card_screen")),
            std::make_shared<WaitForScreen<CardScreen>>(),
            std::make_shared<CardManagmentScrollTo>(step("scroll_to_target_pos")),
            std::make_shared<SelectHeroCardToRankUpTutorialStep>(step("tap_on_hero")),
            std::make_shared<HeroCardActiveButtonTutorialStep>(step("tap_active_button")),
            std::make_shared<WaitForScreen<HeroPopup>>(),
            std::make_shared<ShowAbilityButtonCardInfoScreenTutorialStep>(step("show_ability_button")),
            std::make_shared<ShowAbilityNotificationCardInfoScreenTutorialStep>(step("show_notific")),
            std::make_shared<ShowAbilitiesPanelCardInfoScreenTutorialStep>(step("abilities_panel")),
            std::make_shared<TapSecondAbilityHeroCardInfoButtonTutorialStep>(step("select_second_ability")),
            std::make_shared<ShowHeroSelectedAbilityScreenTutorialStep>(step("selected_ability")),
            std::make_shared<ShowHeroAbilityLevelsScreenTutorialStep>(step("ability_levels")),
            std::make_shared<ShowHeroAbilityUpgradeButtonScreenTutorialStep>(step("upgrade_button")),
            // Each of the two free upgrades takes the level the details have selected by then.
            std::make_shared<TapRankUpHeroAbilityButtonTutorialStep>(step("level_up_1")),
            std::make_shared<TapRankUpHeroAbilityButtonTutorialStep>(step("level_up_2")),
            std::make_shared<ShowHeroSelectedAbilityScreenTutorialStep>(step("congrats")),
        };
    }

    Engine::Task<> HeroAbilityRankUpTutorialCommand::ProcessTutorial()
    {
        // Gives up the current frame, so the first step does not run in the frame that launched
        // the command.
        co_await Engine::NextFrame();
        co_await m_Tutorial->StartTutorialAsync();
    }
} // namespace Scripts::Runtime::Commands::TutorialCommands
