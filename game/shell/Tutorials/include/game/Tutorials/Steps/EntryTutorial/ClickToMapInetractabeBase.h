#pragma once

#include "engine/async/Task.h"
#include "engine/core/Vector3.h"
#include "framework/TutorialManager/TutorialStep.h"
#include "game/Interaction/IMapInteractable.h"
#include "game/Map/MapScreen.h"

#include <cstdint>

namespace Engine::Render
{
    class Camera;
}
namespace Scripts::Runtime::Map
{
    class IMapService;
    class IWorldMap;
    class MapInstance;
} // namespace Scripts::Runtime::Map

namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
{
    using MapScreenStep = Korvel::Framework::TutorialManager::TutorialStep<Screens::MapScreen>;

    // Leads the hero to one active map object: the camera brings it into view, the player taps
    // it inside the hole, the hero walks there, then the subclass's arrival action runs. An
    // object the map no longer counts active ends the step at once, showing nothing.
    class ClickToMapInetractabeBase : public MapScreenStep
    {
    public:
        explicit ClickToMapInetractabeBase(const Korvel::Framework::TutorialManager::TutorialStepDefinition* definition)
            : MapScreenStep(definition)
        {
        }

        void Initialize(Korvel::Framework::TutorialManager::ITutorialContext& context) override;

        virtual int32_t InteractableId() const = 0;

        // In front of the camera and inside the central 80 % of its view, the bounds excluded.
        static bool IsOnScreen(const Engine::Render::Camera* mapCamera, Engine::Vector3 worldPosition);

    protected:
        // Completes, then starts the object's interaction without waiting for it.
        virtual Engine::Task<> OnInteractableReached(Interaction::IMapInteractable* mapTarget);
        virtual void SetupClickableArea(Interaction::IMapInteractable* mapTarget,
                                        const Engine::Render::Camera* contextMapCamera);
        virtual Interaction::IMapInteractable* GetInteractable(const Map::IWorldMap* worldMap,
                                                               const Map::MapInstance* mapServiceCurrentMap);

        void OnStart() override { OnStartAsync().Forget(); }
        void BeforeStart() override;
        Engine::Task<> OnStartAsync() override;

        // Pans when the object is off screen, then waits a bounded while for the camera to
        // show it; without the camera control it does nothing.
        Engine::Task<> EnsureTargetOnScreen(Interaction::IMapInteractable* mapTarget,
                                            const Engine::Render::Camera* mapCamera);

        Map::IMapService* m_MapService = nullptr;
    };
} // namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
