/*
 * Plays a short scene on the map: the camera glides to the goblin, a hint appears, the goblin's
 * interaction runs to its end, and the camera glides back to the hero. BeforeStart collects the
 * camera, hero and map that OnStartAsync works with. A missing goblin or the wrong map is logged
 * and ends the scene, whereas a missing map screen or camera control raises an error.
 */
#include "game/Tutorials/Steps/EntryTutorial/MapExitTutorialStep.h"

#include "engine/core/ObjectRef.h"
#include "engine/core/Transform.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Map/CameraControl.h"
#include "game/Map/IWorldMap.h"
#include "game/Map/PlayerMapNavigation.h"
#include "game/Tutorials/AvatarTutorialHint.h"
#include "game/Tutorials/Steps/EntryTutorial/MapStepSupport.h"

#include <stdexcept>

namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
{
    namespace
    {
        constexpr float ToGoblinSeconds = 0.8f;
        constexpr float BackToHeroSeconds = 0.5f;
    } // namespace

    void MapExitTutorialStep::BeforeStart()
    {
        MapScreenStep::BeforeStart();
        auto& locator = m_TutorialContext->TutorialDependencyLocator();
        m_Camera = locator.Get<Map::CameraControl>();
        m_Player = locator.Get<Map::PlayerMapNavigation>();
        m_Map = locator.Get<Map::IWorldMap>();
    }

    Engine::Task<> MapExitTutorialStep::OnStartAsync()
    {
        const auto log = Korvel::Framework::Logging::LoggingConfiguration::GetLogger<MapExitTutorialStep>();
        // Makes the overlay's background fully transparent, so the scene is not dimmed.
        if (auto* overlay = m_TutorialOverlay.Get())
            overlay->SetAlpha(0);
        const Engine::ObjectRef<Interaction::IMapInteractable> goblin(Detail::FindInteractable(m_Map, GoblinId));
        if (goblin.Get() == nullptr)
        {
            log.Error("[MapExitTutorialStep] Goblin id 10 not found in loaded map interactables despite "
                      "MapObjectExistsCondition passing. Scene/condition mismatch.");
            co_return;
        }
        if (triggerScreen == nullptr)
            throw std::logic_error("The map exit step runs without the map screen on top");
        if (triggerScreen->CurrentMap() != ExpectedMapId)
        {
            log.Error("[MapExitTutorialStep] Expected to run on map 1 but triggerScreen.CurrentMap = {0}. Condition "
                      "pipeline should have filtered this.",
                      triggerScreen->CurrentMap());
            co_return;
        }
        if (m_Camera == nullptr)
            throw std::logic_error("The map exit step runs without the map's camera control");
        // The plain m_Camera pointer cannot tell whether the camera still exists after a wait;
        // this reference can.
        const Engine::ObjectRef<Map::CameraControl> camera(m_Camera);
        co_await Detail::GlideTo(*m_Camera, goblin.Get()->WorldPosition(), ToGoblinSeconds);
        if (auto* overlay = m_TutorialOverlay.Get())
            Detail::ShowAvatarHint(*overlay, Avatar::Stronghold, HintText());
        // The scene waits for the interaction, so the camera does not leave before it is over. If
        // the goblin has gone during the glide, only this part is skipped.
        if (Interaction::IMapInteractable* interactable = goblin.Get())
            co_await interactable->InteractAsync();
        if (camera.Get() == nullptr)
            co_return;
        const Engine::Transform* hero = m_Player != nullptr ? m_Player->Owner()->GetTransform() : nullptr;
        // Without a hero there is nothing to glide back to, but the camera state is still reset
        // below.
        if (hero != nullptr)
            co_await Detail::GlideTo(*camera.Get(), hero->Position(), BackToHeroSeconds);
        // Set last, after the glide has finished, and only if the camera has outlived it.
        if (camera.Get() != nullptr)
            camera.Get()->SetState(Map::CameraControl::CameraState::Player);
    }
} // namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
