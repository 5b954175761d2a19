// The hub first: its screen names reward types that the adventure screens' namespaces would hide.
#include "game/Tutorials/Steps/Hub/HubTutorialSteps.h"

#include "TutorialDefinitionLookup.h"
#include "engine/async/Awaiters.h"
#include "game/AdventureScreens/AdventureMainPopup.h"
#include "game/AdventureScreens/AdventureShopPopup.h"
#include "game/Commands/TutorialCommands/AdventureMenuTutorialCommand.h"
#include "game/Commands/TutorialCommands/AdventureShopTutorialCommand.h"
#include "game/Commands/TutorialCommands/CompetitionsTutorialCommand.h"
#include "game/CompetitionsScreens/CompetitionsScreen.h"
#include "game/Tutorials/CommonTutorialSteps.h"
#include "game/Tutorials/Steps/Adventure/AdventureTutorialSteps.h"
#include "game/Tutorials/Steps/Competitions/CompetitionsTutorialSteps.h"

#include <memory>
#include <utility>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    namespace HubSteps = Tutorials::Steps::Hub;
    namespace AdventureSteps = Tutorials::Steps::Adventure;
    namespace CompetitionsSteps = Tutorials::Steps::Competitions;
    using KeyList = std::vector<Korvel::HashString>;

    // Starts in the hub and leads through the adventure popup up to the play button. Nine steps
    // are fixed here; eight take a named definition, and the wait for the popup needs none.
    AdventureMenuTutorialCommand::AdventureMenuTutorialCommand(int32_t priority, KeyList categories,
                                                               ConditionPtr condition,
                                                               bool enableBackNavigationAfterFinish)
        : TutorialCommand(priority, std::move(categories), std::move(condition), enableBackNavigationAfterFinish)
    {
        const auto definition = Detail::TutorialDefinitionNamed(ID);
        // The perks are rolled before "show_perks2" presents them, and the reroll comes only after
        // the map and the faction restrictions, when the player has seen what a choice depends on.
        // Mind the names: "show_perks" belongs to the main panel step, while ShowPerksTutorialStep
        // uses "show_perks2".
        m_TutorialSteps = {
            std::make_shared<HubSteps::AdventureClickTutorialStep>(definition->GetStepDefinition("click_adventure")),
            std::make_shared<Tutorials::WaitForScreen<AdventureScreens::AdventureMainPopup>>(),
            std::make_shared<AdventureSteps::ShowAdventureMainPanelTutorialStep>(
                definition->GetStepDefinition("show_perks")),
            std::make_shared<AdventureSteps::RollPerksTutorialStep>(definition->GetStepDefinition("roll_perks")),
            std::make_shared<AdventureSteps::ShowPerksTutorialStep>(definition->GetStepDefinition("show_perks2")),
            std::make_shared<AdventureSteps::ShowAdventureMapTutorialStep>(definition->GetStepDefinition("show_map")),
            std::make_shared<AdventureSteps::ShowRestrictedFactionsTutorialStep>(
                definition->GetStepDefinition("show_restrictions")),
            std::make_shared<AdventureSteps::RerollPerksTutorialStep>(definition->GetStepDefinition("reroll_perks")),
            std::make_shared<AdventureSteps::ClickPlayAdventureTutorialStep>(
                definition->GetStepDefinition("click_play"))};
    }

    Engine::Task<> AdventureMenuTutorialCommand::ProcessTutorial()
    {
        // Yields once before the first step, so the hub button is not looked for in the frame that
        // launched the command.
        co_await Engine::NextFrame();
        co_await m_Tutorial->StartTutorialAsync();
    }

    // Covers a visit to the adventure shop from the click that opens it to the one that closes it.
    // The list is set here and run by ProcessTutorial, as in the menu tutorial.
    AdventureShopTutorialCommand::AdventureShopTutorialCommand(int32_t priority, KeyList categories,
                                                               ConditionPtr condition,
                                                               bool enableBackNavigationAfterFinish)
        : TutorialCommand(priority, std::move(categories), std::move(condition), enableBackNavigationAfterFinish)
    {
        const auto definition = Detail::TutorialDefinitionNamed(ID);
        // The wait for AdventureShopPopup must stay right after the click, since the currency bar,
        // the heroes panel and the close button are all parts of that popup. Closing comes last,
        // so the player is out of the shop when the list ends.
        m_TutorialSteps = {
            std::make_shared<AdventureSteps::AdventureShopClickTutorialStep>(
                definition->GetStepDefinition("click_shop")),
            std::make_shared<Tutorials::WaitForScreen<AdventureScreens::AdventureShopPopup>>(),
            std::make_shared<AdventureSteps::ShowCurrencyBarTutorialStep>(
                definition->GetStepDefinition("show_currency")),
            std::make_shared<AdventureSteps::ShowHeroesPanelTutorialStep>(definition->GetStepDefinition("show_heroes")),
            std::make_shared<AdventureSteps::CloseAdventureShopTutorialStep>(
                definition->GetStepDefinition("close_shop"))};
    }

    Engine::Task<> AdventureShopTutorialCommand::ProcessTutorial()
    {
        // The same one-frame delay as in the menu tutorial, here ahead of the shop click.
        co_await Engine::NextFrame();
        co_await m_Tutorial->StartTutorialAsync();
    }

    // Begins with the hub's competitions button and then tours the screen it opens. Eight of the
    // ten steps only explain or finish on that screen; the first two get the player there.
    CompetitionsTutorialCommand::CompetitionsTutorialCommand(int32_t priority, KeyList categories,
                                                             ConditionPtr condition,
                                                             bool enableBackNavigationAfterFinish)
        : TutorialCommand(priority, std::move(categories), std::move(condition), enableBackNavigationAfterFinish)
    {
        // Needed only while the list is built: the steps receive their parts here, so the local
        // definition is not kept in the command.
        const auto definition = Detail::TutorialDefinitionNamed(ID);
        // Ranking comes first, then what moves it and when it ends, and after that the currency,
        // followed directly by the market. The names are keys into the definition and are partly
        // shortened, such as "show_compinfo" and "show_compend", so a renamed step has to change
        // in both places.
        m_TutorialSteps = {
            std::make_shared<HubSteps::CompetitionsClickTutorialStep>(
                definition->GetStepDefinition("click_competitions")),
            std::make_shared<Tutorials::WaitForScreen<Scripts::Runtime::Competitions::CompetitionsScreen>>(),
            std::make_shared<CompetitionsSteps::ShowLeaderboardTutorialStep>(
                definition->GetStepDefinition("show_leaderboard")),
            std::make_shared<CompetitionsSteps::ShowCompetitionPointsTutorialStep>(
                definition->GetStepDefinition("show_points")),
            std::make_shared<CompetitionsSteps::ShowCompetitionInfoTutorialStep>(
                definition->GetStepDefinition("show_compinfo")),
            std::make_shared<CompetitionsSteps::ShowCompetitionEndTutorialStep>(
                definition->GetStepDefinition("show_compend")),
            std::make_shared<CompetitionsSteps::ShowCompetitionCurrencyTutorialStep>(
                definition->GetStepDefinition("show_currency")),
            std::make_shared<CompetitionsSteps::ShowMarketTutorialStep>(definition->GetStepDefinition("show_market")),
            std::make_shared<CompetitionsSteps::ShowPlayerProfileTutorialStep>(
                definition->GetStepDefinition("show_profile")),
            std::make_shared<CompetitionsSteps::CompetitionsFinishTutorialStep>(
                definition->GetStepDefinition("finish"))};
    }

    Engine::Task<> CompetitionsTutorialCommand::ProcessTutorial()
    {
        // Leaves the launching frame before the steps begin; the tutorial then runs to its end
        // inside this task, so the command's processing is not over before the steps are.
        co_await Engine::NextFrame();
        co_await m_Tutorial->StartTutorialAsync();
    }
} // namespace Scripts::Runtime::Commands::TutorialCommands
