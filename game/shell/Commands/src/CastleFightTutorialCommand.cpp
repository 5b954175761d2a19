/*
 * Builds a two-step map tutorial around one castle and holds back the player's map interaction
 * while it runs. The constructor fills m_TutorialSteps from the definition named by ID; the start
 * and finish hooks then switch interaction off and on through the shared m_PlayerNavigation.
 */
#include "game/Commands/TutorialCommands/CastleFightTutorialCommand.h"

#include "TutorialDefinitionLookup.h"
#include "game/Map/PlayerMapNavigation.h"
#include "game/Tutorials/AvatarTutorialHint.h"
#include "game/Tutorials/Steps/EntryTutorial/ClickToMoveToMapObject.h"
#include "game/Tutorials/Steps/EntryTutorial/FocusMapInteractableTutorialStep.h"
#include "game/Tutorials/TutorialContext.h"

#include <memory>
#include <utility>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    using Tutorials::Steps::EntryTutorial::ClickToMoveToMapObject;
    using Tutorials::Steps::EntryTutorial::FocusMapInteractableTutorialStep;

    CastleFightTutorialCommand::CastleFightTutorialCommand(int32_t priority, std::vector<Korvel::HashString> categories,
                                                           ConditionPtr condition, bool enableBackNavigationAfterFinish)
        : MapTutorialCommand(priority, std::move(categories), std::move(condition), enableBackNavigationAfterFinish)
    {
        const auto definition = Detail::TutorialDefinitionNamed(ID);
        // Both steps aim at the same CastleId, with the highlight listed before the click to move.
        // The step texts are lookup keys into the definition, so renaming one here means renaming
        // it there.
        m_TutorialSteps = {std::make_shared<FocusMapInteractableTutorialStep>(
                               CastleId, Tutorials::Avatar::Castle, definition->GetStepDefinition("highlight_castle")),
                           std::make_shared<ClickToMoveToMapObject>(CastleId, false,
                                                                    definition->GetStepDefinition("fight_for_castle"))};
    }

    Engine::Task<> CastleFightTutorialCommand::OnBeforeStart()
    {
        co_await MapTutorialCommand::OnBeforeStart();
        // Looked up after the base hook has completed. Without a registered navigation the
        // tutorial still runs, just without the interaction block.
        m_PlayerNavigation = m_TutorialContext->TutorialDependencyLocator().Get<Map::PlayerMapNavigation>();
        if (m_PlayerNavigation != nullptr)
            m_PlayerNavigation->AllowInteract(false);
    }

    Engine::Task<> CastleFightTutorialCommand::OnBeforeFinish()
    {
        // Interaction is given back before the base hook is awaited, the reverse of the order at
        // the start.
        if (m_PlayerNavigation != nullptr)
            m_PlayerNavigation->AllowInteract(true);
        // Cleared so that a second finish without a new start does not switch interaction on
        // again.
        m_PlayerNavigation = nullptr;
        co_await MapTutorialCommand::OnBeforeFinish();
    }
} // namespace Scripts::Runtime::Commands::TutorialCommands
