/*
 * Opens the game's map with a cinematic, a welcome, a first move and an attack on a goblin. The
 * start hook turns the back action off, remembers the map screen and registers the map's
 * dependencies in the tutorial context. The finish hook releases the camera and sets the map's UI
 * to its state after the intro. The screen may be missing at either end, and then just the work on
 * it is skipped.
 */
#include "game/Commands/TutorialCommands/MapIntroTutorialCommand.h"

#include "MapTutorialDependencies.h"
#include "TutorialDefinitionLookup.h"
#include "engine/core/World.h"
#include "engine/runtime/Runtime.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/Map/CameraControl.h"
#include "game/Map/MapScreen.h"
#include "game/Map/PlayerMapNavigation.h"
#include "game/Map/ZelvanWorldMap.h"
#include "game/Screens/IScreenHolderLocator.h"
#include "game/Tutorials/AvatarTutorialHint.h"
#include "game/Tutorials/CommonTutorialSteps.h"
#include "game/Tutorials/Steps/Common/ClickPlayerToMoveOnMap.h"
#include "game/Tutorials/Steps/EntryTutorial/ClickToAttackEnemy.h"
#include "game/Tutorials/Steps/EntryTutorial/FocusMapInteractableTutorialStep.h"
#include "game/Tutorials/Steps/EntryTutorial/MapIntroStartTutorialStep.h"
#include "game/Tutorials/Steps/EntryTutorial/PlayCinematicTutorialStep.h"
#include "game/Tutorials/TutorialContext.h"

#include <utility>

namespace Scripts::Runtime::Commands::TutorialCommands
{
    namespace
    {
        // The tutorial map, whose cinematic opens the tutorial, and its goblin.
        constexpr int32_t TutorialMapId = 1;
        // Equal to the map id by chance of numbering only: this one names an object on the map,
        // and both goblin steps must use it.
        constexpr int32_t GoblinId = 1;
    } // namespace

    // The last base argument is fixed to false, where the other commands let the caller decide
    // about back navigation.
    MapIntroTutorialCommand::MapIntroTutorialCommand(int32_t priority, std::vector<Korvel::HashString> categories,
                                                     ConditionPtr condition)
        : TutorialCommand(priority, std::move(categories), std::move(condition), false),
          m_Definition(Detail::TutorialDefinitionNamed(ID))
    {
        using namespace Tutorials::Steps::EntryTutorial;
        using Tutorials::Avatar;
        // Reads the member, not a local, which works because m_Definition is set in the
        // initializer list before this body runs.
        const auto step = [this](const char* name) { return m_Definition->GetStepDefinition(name); };
        m_TutorialSteps = {
            std::make_shared<PlayCinematicTutorialStep>(TutorialMapId),
            std::make_shared<MapIntroStartTutorialStep>(),
            std::make_shared<Tutorials::ShowAvatarTutorialHint>(Avatar::Castle, step("welcome")),
            std::make_shared<Tutorials::Steps::Common::ClickPlayerToMoveOnMap>(step("click_to_move")),
            std::make_shared<FocusMapInteractableTutorialStep>(GoblinId, Avatar::Stronghold, step("goblin_intro")),
            std::make_shared<ClickToAttackEnemy>(GoblinId, step("attack_goblin")),
        };
    }

    Engine::Task<> MapIntroTutorialCommand::OnBeforeStart()
    {
        co_await TutorialCommand::OnBeforeStart();
        auto* holder = m_ScreenHolderLocator != nullptr ? m_ScreenHolderLocator->GetScreenHolder() : nullptr;
        if (holder != nullptr)
            holder->SetBackAction(false);
        // The intro starts on the first frames of the map: it neither waits for the map to show nor
        // pins the camera on the hero, whom the boat brings first.
        m_MapScreen = holder != nullptr ? holder->GetOnStack<Screens::MapScreen>(false) : nullptr;

        // The context is dereferenced, so it has to exist by now; this is one reason to await the
        // base start first.
        Detail::RegisterMapDependencies(*m_TutorialContext, false);
    }

    Engine::Task<> MapIntroTutorialCommand::OnBeforeFinish()
    {
        Detail::ReleaseMapCamera(m_TutorialContext.get());
        // Asked for again through the handle, since the screen found at the start may be null.
        if (Screens::MapScreen* screen = m_MapScreen.Get())
        {
            // The UI is shown first and the plus buttons are then hidden, so the map is left with
            // its UI but without them.
            screen->SetUiVisible(true);
            screen->SetPlusButtonsVisible(false);
        }
        m_MapScreen = nullptr;
        co_await TutorialCommand::OnBeforeFinish();
    }

    Engine::Task<> MapIntroTutorialCommand::ProcessTutorial()
    {
        co_await m_Tutorial->StartTutorialAsync();
    }
} // namespace Scripts::Runtime::Commands::TutorialCommands
