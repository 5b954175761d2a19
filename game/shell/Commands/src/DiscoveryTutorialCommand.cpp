/*
 * Builds and frames the two tutorials that lead the player to a map object and from there to a
 * button in the hub. Both commands take their steps from one template, DiscoverySteps, and differ
 * in object id, avatar, step names and the type of the last step. The shared base class halts the
 * player but keeps map interaction on at the start, and switches the back action off. The
 * navigation pointer stored by the start hook is used and dropped by the finish hook, so the two
 * belong together.
 */
#include "game/Commands/TutorialCommands/DiscoveryTutorialCommand.h"

#include "TutorialDefinitionLookup.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/BattleHub/BattleScreen.h"
#include "game/Map/PlayerMapNavigation.h"
#include "game/Popups/GenericZelvanPopup.h"
#include "game/Screens/IScreenHolderLocator.h"
#include "game/Tutorials/AvatarTutorialHint.h"
#include "game/Tutorials/CommonTutorialSteps.h"
#include "game/Tutorials/Steps/EntryTutorial/ClickToMoveToMapObject.h"
#include "game/Tutorials/Steps/EntryTutorial/ConfirmGenericPopupStep.h"
#include "game/Tutorials/Steps/EntryTutorial/FocusMapInteractableTutorialStep.h"
#include "game/Tutorials/Steps/Hub/HubTutorialSteps.h"
#include "game/Tutorials/TutorialContext.h"

#include <memory>
#include <utility>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    namespace
    {
        using namespace Tutorials::Steps;

        // The object, its popup, back to the hub and the hub's button for it.
        template <typename TButtonStep>
        Korvel::Framework::TutorialManager::Tutorial::StepList DiscoverySteps(const std::string& tutorialId,
                                                                              int32_t objectId,
                                                                              Tutorials::Avatar avatar,
                                                                              const char* showStep, const char* goStep,
                                                                              const char* buttonStep)
        {
            // Looked up once and used for four of the six steps. GetStepDefinition picks a part by
            // name, so the names passed in must exist in the definition that carries this id.
            const auto definition = Detail::TutorialDefinitionNamed(tutorialId);
            // The order is the player's route: see the object, walk to it, wait for its popup,
            // confirm that, reach BattleScreen, then press the button. The popup wait and the
            // screen navigation take no definition, and "confirm" is the one step name both
            // tutorials share.
            return {std::make_shared<EntryTutorial::FocusMapInteractableTutorialStep>(
                        objectId, avatar, definition->GetStepDefinition(showStep)),
                    std::make_shared<EntryTutorial::ClickToMoveToMapObject>(objectId, true,
                                                                            definition->GetStepDefinition(goStep)),
                    std::make_shared<Tutorials::WaitForScreen<Screens::GenericZelvanPopup>>(),
                    std::make_shared<EntryTutorial::ConfirmGenericPopupStep>(definition->GetStepDefinition("confirm")),
                    std::make_shared<Tutorials::NavigateToScreenTutorialStep<Screens::BattleScreen>>(),
                    std::make_shared<TButtonStep>(definition->GetStepDefinition(buttonStep))};
        }
    } // namespace

    // Only the id is stored here. The step list is filled by the derived constructors, because the
    // type of the button step is known only there.
    DiscoveryTutorialCommand::DiscoveryTutorialCommand(int32_t priority, std::vector<Korvel::HashString> categories,
                                                       ConditionPtr condition, bool enableBackNavigationAfterFinish,
                                                       std::string tutorialId)
        : MapTutorialCommand(priority, std::move(categories), std::move(condition), enableBackNavigationAfterFinish),
          m_TutorialId(std::move(tutorialId))
    {
    }

    Engine::Task<> DiscoveryTutorialCommand::OnBeforeStart()
    {
        // The base goes first, so the context is read only after its own start work has finished.
        co_await MapTutorialCommand::OnBeforeStart();
        m_PlayerNavigation = m_TutorialContext->TutorialDependencyLocator().Get<Map::PlayerMapNavigation>();
        if (m_PlayerNavigation != nullptr)
        {
            // Interaction stays on, unlike in InteractionLockedTutorialCommand, because the player
            // has to choose the object on the map. Stop then ends a walk that may still be under
            // way.
            m_PlayerNavigation->AllowInteract(true);
            m_PlayerNavigation->Stop();
        }
        // With no current holder there is no back action to switch off, and the start simply goes
        // on.
        if (auto* holder = m_ScreenHolderLocator->GetScreenHolder())
            holder->SetBackAction(false);
    }

    Engine::Task<> DiscoveryTutorialCommand::OnBeforeFinish()
    {
        if (m_PlayerNavigation != nullptr)
            m_PlayerNavigation->AllowInteract(true);
        // Cleared so that the command keeps no pointer to the navigation between runs; the next
        // start looks it up again.
        m_PlayerNavigation = nullptr;
        co_await MapTutorialCommand::OnBeforeFinish();
    }

    ArenaDiscoveredTutorialCommand::ArenaDiscoveredTutorialCommand(int32_t priority,
                                                                   std::vector<Korvel::HashString> categories,
                                                                   ConditionPtr condition,
                                                                   bool enableBackNavigationAfterFinish)
        : DiscoveryTutorialCommand(priority, std::move(categories), std::move(condition),
                                   enableBackNavigationAfterFinish, ID)
    {
        // For the arena the last step is "arena_battle" with the hub's arena button, and the
        // object is introduced without an avatar.
        m_TutorialSteps = DiscoverySteps<Hub::ArenaBattleClickTutorialStep>(
            ID, ArenaObjectId, Tutorials::Avatar::None, "show_arena", "go_to_arena", "arena_battle");
    }

    QuestsDiscoveredTutorialCommand::QuestsDiscoveredTutorialCommand(int32_t priority,
                                                                     std::vector<Korvel::HashString> categories,
                                                                     ConditionPtr condition,
                                                                     bool enableBackNavigationAfterFinish)
        : DiscoveryTutorialCommand(priority, std::move(categories), std::move(condition),
                                   enableBackNavigationAfterFinish, ID)
    {
        // The same route with the quest button at its end; here the Castle avatar introduces the
        // object.
        m_TutorialSteps = DiscoverySteps<Hub::QuestClickTutorialStep>(
            ID, QuestsObjectId, Tutorials::Avatar::Castle, "show_quests", "go_to_quests", "show_quests_button");
    }
} // namespace Scripts::Runtime::Commands::TutorialCommands
