/*
 * Ties an entrance object on the map to its dungeon. Setup shows the graphics of the dungeon's
 * class, interacting opens the dungeon popup, and the player's touch on the trigger makes an
 * Inaccessible dungeon accessible. Initialize must run before the last two, as they need its
 * services: an interaction throws when something is missing, while the trigger just returns.
 */
#include "game/MapGates/DungeonEntranceInteractionBehaviour.h"

#include "engine/world2d/Collider2D.h"
#include "engine/world2d/Layers.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Dungeons/IDungeonService.h"
#include "game/Interaction/InteractionResult.h"
#include "game/MapGates/DungeonEnterScreen.h"
#include "game/Screens/IScreenHolderLocator.h"
#include "game/Settings/DungeonSettings.h"

#include <stdexcept>
#include <string>

namespace Scripts::Runtime::Interaction::Behaviours
{
    using Korvel::Framework::Logging::LoggingConfiguration;

    void DungeonEntranceInteractionBehaviour::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_ScreenHolderLocator = locator.Get<Screens::IScreenHolderLocator>();
        m_DungeonService = locator.Get<Dungeons::IDungeonService>();
    }

    // Turns on the graphics of the matching class and all others off; without a dungeon everything
    // is off. A graphic listed under several classes ends up as the last entry sets it.
    void DungeonEntranceInteractionBehaviour::Setup(IInteractable*)
    {
        for (const DungeonClassGraphics& look : ClassSetup)
        {
            const bool shown = Dungeon != nullptr && look.Class == Dungeon->DungeonClass;
            for (const Engine::ObjectRef<Engine::SceneObject>& graphic : look.Graphics)
                if (Engine::SceneObject* object = graphic.Get())
                    object->SetActive(shown);
        }
    }

    // Checks the dungeon before the service, and each error names the entrance, so a badly
    // configured object can be found on the map.
    const Miskana::Settings::DungeonSettings& DungeonEntranceInteractionBehaviour::RequireDungeon() const
    {
        if (Dungeon == nullptr)
            throw std::logic_error("The dungeon entrance '" + Name() + "' names no dungeon.");
        if (m_DungeonService == nullptr)
            throw std::logic_error("The dungeon entrance '" + Name() +
                                   "' needs IDungeonService, which is not registered.");
        return *Dungeon;
    }

    Engine::Task<std::shared_ptr<IInteractionResult>> DungeonEntranceInteractionBehaviour::OnInteraction(IInteractable*)
    {
        const Miskana::Settings::DungeonSettings& dungeon = RequireDungeon();
        Dungeons::DungeonData* data = m_DungeonService->GetDungeon(dungeon.Id);
        if (data == nullptr)
            throw std::invalid_argument("The dungeon entrance '" + Name() + "' names dungeon " +
                                        std::to_string(dungeon.Id) + ", which the dungeon service does not know.");
        Korvel::Framework::Screens::IScreenHolder* holder =
            m_ScreenHolderLocator != nullptr ? m_ScreenHolderLocator->GetScreenHolder() : nullptr;
        if (holder == nullptr)
            throw std::logic_error("The dungeon entrance '" + Name() + "' has no screen holder to show its dungeon.");
        auto showing = holder->Show(Dungeons::DungeonEnterScreen::ID, data, true);
        // Waits until the popup is shown, not until it is closed, so the interaction ends while
        // the popup is still open.
        co_await showing->WaitForShow();
        co_return InteractionResult::Empty(false);
    }

    // Reacts to the player's layer only. A negative number means that no such layer exists.
    void DungeonEntranceInteractionBehaviour::OnTriggerEnter2D(Engine::World2D::Collider2D& other)
    {
        LoggingConfiguration::GetLogger<DungeonEntranceInteractionBehaviour>().Info("{} trigger entered", Name());
        const int player = Engine::World2D::Layers::NameToLayer("Player");
        if (player < 0 || other.Layer() != player || Dungeon == nullptr || m_DungeonService == nullptr)
            return;
        const Dungeons::DungeonData* data = m_DungeonService->GetDungeon(Dungeon->Id);
        // Only Inaccessible is moved on, so touching the trigger again cannot set back a dungeon
        // that is already Locked, Unlocked or Finished.
        if (data == nullptr || data->State != Map::DungeonState::Inaccessible)
            return;
        m_DungeonService->SetDungeonAccessible(Dungeon->Id);
    }
} // namespace Scripts::Runtime::Interaction::Behaviours
