/*
 * Walks the player through ranking up a hero: find the card, see its star, open the hero popup and
 * press the rank-up button. The twelve steps are set in the constructor from one named definition,
 * and ProcessTutorial runs them a frame after it is called.
 */
#include "game/Commands/TutorialCommands/HeroRankUpTutorialCommand.h"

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

    HeroRankUpTutorialCommand::HeroRankUpTutorialCommand(int32_t priority, std::vector<Korvel::HashString> categories,
                                                         ConditionPtr condition, bool enableBackNavigationAfterFinish)
        : TutorialCommand(priority, std::move(categories), std::move(condition), enableBackNavigationAfterFinish)
    {
        const auto definition = Detail::TutorialDefinitionNamed(ID);
        const auto step = [&definition](const char* name) { return definition->GetStepDefinition(name); };
        // ShowLevelOnHeroCardInfoScreenTutorialStep stands on both sides of the rank-up tap, with
        // false before it and true after it, so the two must not be swapped.
        // ShowRankStarOnHeroTutorialStep also comes twice, but there only the definition changes.
        // The popup wait follows "tap_on_levelup", because the later steps point at parts of that
        // popup.
        m_TutorialSteps = {
            std::make_shared<NavigateToScreenTutorialStep<CardScreen>>(step("go_to_card_screen")),
            std::make_shared<WaitForScreen<CardScreen>>(),
            std::make_shared<CardManagmentScrollTo>(step("scroll_to_target_pos")),
            std::make_shared<ShowRankStarOnHeroTutorialStep>(step("show_star_on_hero")),
            std::make_shared<ShowRankStarOnHeroTutorialStep>(step("show_star_glowing")),
            std::make_shared<SelectHeroCardToRankUpTutorialStep>(step("tap_on_hero")),
            std::make_shared<HeroCardUpgradeTutorialStep>(step("tap_on_levelup")),
            std::make_shared<WaitForScreen<HeroPopup>>(),
            std::make_shared<ShowStarsOnHeroCardInfoScreenTutorialStep>(step("show_rank")),
            std::make_shared<ShowLevelOnHeroCardInfoScreenTutorialStep>(false, step("show_lvl_cap_increase")),
            std::make_shared<TapRankUpHeroButtonTutorialStep>(step("tap_rankup")),
            std::make_shared<ShowLevelOnHeroCardInfoScreenTutorialStep>(true, step("show_increase")),
        };
    }

    Engine::Task<> HeroRankUpTutorialCommand::ProcessTutorial()
    {
        // Resumes on the next frame, so the steps start outside the call that launched the
        // command.
        co_await Engine::NextFrame();
        co_await m_Tutorial->StartTutorialAsync();
    }
} // namespace Scripts::Runtime::Commands::TutorialCommands
