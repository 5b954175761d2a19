/*
 * Builds and runs the map tutorial in which the player finds a castle to repair, fights for the
 * resources, returns to pay and goes on to the main screen. The constructor lays out the steps in
 * that order. OnBeforeStart turns off the interactions of the player's own walks, and
 * OnBeforeFinish turns them on again, so the two have to stay paired through m_PlayerNavigation.
 */
#include "game/Commands/TutorialCommands/RepairCastleTutorialCommand.h"

#include "TutorialDefinitionLookup.h"
#include "game/Commands/TutorialCommands/ShowResourceScreenStep.h"
#include "game/Map/PlayerMapNavigation.h"
#include "game/Popups/CurrencyConfirmPopup.h"
#include "game/Tutorials/AvatarTutorialHint.h"
#include "game/Tutorials/CommonTutorialSteps.h"
#include "game/Tutorials/Steps/EntryTutorial/ClickToChestAndGetReward.h"
#include "game/Tutorials/Steps/EntryTutorial/ClickToInteractAndForceFinish.h"
#include "game/Tutorials/Steps/EntryTutorial/ClickToInteractAndWaitForResult.h"
#include "game/Tutorials/Steps/EntryTutorial/ClickToMoveToMapObject.h"
#include "game/Tutorials/Steps/EntryTutorial/FocusMapInteractableTutorialStep.h"
#include "game/Tutorials/Steps/EntryTutorial/PayForCastleRepairStep.h"
#include "game/Tutorials/Steps/EntryTutorial/UnlockAndMoveToCorrectArenaStep.h"
#include "game/Tutorials/TutorialContext.h"

#include <utility>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    namespace
    {
        // The tutorial map's repaired castle, the guard of its resources and their chest.
        constexpr int32_t CastleId = 1002;
        constexpr int32_t GuardId = 8;
        constexpr int32_t ResourceChestId = 100055;
    } // namespace

    RepairCastleTutorialCommand::RepairCastleTutorialCommand(int32_t priority,
                                                             std::vector<Korvel::HashString> categories,
                                                             ConditionPtr condition,
                                                             bool enableBackNavigationAfterFinish)
        : MapTutorialCommand(priority, std::move(categories), std::move(condition), enableBackNavigationAfterFinish),
          m_Definition(Detail::TutorialDefinitionNamed(ID))
    {
        using namespace Tutorials::Steps::EntryTutorial;
        using Tutorials::Avatar;
        // Reads the definition from the member, which the initializer list has set before this
        // body runs.
        const auto step = [this](const char* name) { return m_Definition->GetStepDefinition(name); };
        // The map ids recur on purpose: the guard is first focused and then fought, and the castle
        // is visited, revisited after the chest is taken, and used once more to leave. A changed
        // id therefore affects several steps.
        m_TutorialSteps = {
            std::make_shared<ClickToMoveToMapObject>(CastleId, false, step("go_to_castle")),
            std::make_shared<Tutorials::WaitForScreen<Screens::Popups::CurrencyConfirmPopup>>(),
            std::make_shared<ShowResourceScreenStep>(step("show_repair_screen")),
            std::make_shared<FocusMapInteractableTutorialStep>(GuardId, Avatar::Castle, step("reveal_resources")),
            std::make_shared<ClickToInteractAndWaitForResult>(GuardId, step("fight_for_resources")),
            std::make_shared<ClickToChestAndGetReward>(ResourceChestId, step("pick_resources")),
            std::make_shared<ClickToMoveToMapObject>(CastleId, false, step("go_back_to_castle")),
            // The castle's popup comes up a frame or more after its interaction starts; the pay
            // step frames it only when it is on top at set-up.
            std::make_shared<Tutorials::WaitForScreen<Screens::Popups::CurrencyConfirmPopup>>(),
            std::make_shared<PayForCastleRepairStep>(step("pay_for_repair")),
            std::make_shared<UnlockAndMoveToCorrectArenaStep>(),
            std::make_shared<ClickToInteractAndForceFinish>(CastleId, step("go_to_main_screen")),
        };
    }

    Engine::Task<> RepairCastleTutorialCommand::OnBeforeStart()
    {
        // The base's own start is complete before the locator is read below.
        co_await MapTutorialCommand::OnBeforeStart();
        // The steps start the interactions themselves; a walk the player starts ends without one.
        m_PlayerNavigation = m_TutorialContext->TutorialDependencyLocator().Get<Map::PlayerMapNavigation>();
        // The navigation may be absent from the locator; the tutorial then starts without this
        // restriction.
        if (Map::PlayerMapNavigation* navigation = m_PlayerNavigation.Get())
            navigation->AllowInteract(false);
    }

    // Gives interaction back before the base finishes. The reference is resolved again here, so a
    // navigation destroyed during the tutorial is skipped.
    Engine::Task<> RepairCastleTutorialCommand::OnBeforeFinish()
    {
        // Also after a failed run, which finishes through here.
        if (Map::PlayerMapNavigation* navigation = m_PlayerNavigation.Get())
            navigation->AllowInteract(true);
        // Once cleared, a repeated finish leaves the navigation alone until the next start looks
        // it up again.
        m_PlayerNavigation = nullptr;
        co_await MapTutorialCommand::OnBeforeFinish();
    }
} // namespace Scripts::Runtime::Commands::TutorialCommands
