/*
 * Lists the steps that take the player to a dungeon entrance, away to a chest for keys, and back
 * to the entrance to go in. The constructor supplies just the list; the base class
 * InteractionLockedTutorialCommand turns map interaction off before the tutorial and on again
 * after it.
 */
#include "game/Commands/TutorialCommands/FirstDungeonTutorialCommand.h"

#include "TutorialDefinitionLookup.h"
#include "game/Tutorials/AvatarTutorialHint.h"
#include "game/Tutorials/Steps/DungeonTutorial/DungeonTutorialSteps.h"
#include "game/Tutorials/Steps/EntryTutorial/ClickToMoveToMapObject.h"
#include "game/Tutorials/Steps/EntryTutorial/ClickToOpenChest.h"
#include "game/Tutorials/Steps/EntryTutorial/FocusMapInteractableTutorialStep.h"

#include <memory>
#include <utility>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    using namespace Tutorials::Steps;

    FirstDungeonTutorialCommand::FirstDungeonTutorialCommand(int32_t priority,
                                                             std::vector<Korvel::HashString> categories,
                                                             ConditionPtr condition,
                                                             bool enableBackNavigationAfterFinish)
        : InteractionLockedTutorialCommand(priority, std::move(categories), std::move(condition),
                                           enableBackNavigationAfterFinish)
    {
        const auto definition = Detail::TutorialDefinitionNamed(ID);
        // EntranceId serves three steps: the focus, the walk without keys and the walk with them.
        // Both walks use the same step type and differ only in their definition. The keys are
        // introduced between the first walk and the chest, so the player knows what the chest is
        // for before being sent there.
        m_TutorialSteps = {
            std::make_shared<EntryTutorial::FocusMapInteractableTutorialStep>(
                EntranceId, Tutorials::Avatar::Castle, definition->GetStepDefinition("focus_on_dungeon")),
            std::make_shared<EntryTutorial::ClickToMoveToMapObject>(
                EntranceId, true, definition->GetStepDefinition("go_to_dungeon_no_keys")),
            std::make_shared<DungeonTutorial::IntroduceKeyOnEnterScreen>(
                definition->GetStepDefinition("introduce_keys")),
            std::make_shared<EntryTutorial::ClickToOpenChest>(KeyChestId,
                                                              definition->GetStepDefinition("open_key_chest")),
            std::make_shared<EntryTutorial::ClickToMoveToMapObject>(
                EntranceId, true, definition->GetStepDefinition("go_to_dungeon_with_keys")),
            std::make_shared<DungeonTutorial::EnterDungeonStep>(definition->GetStepDefinition("enter_dungeon"))};
    }
} // namespace Scripts::Runtime::Commands::TutorialCommands
