#pragma once

#include "engine/async/Task.h"
#include "game/Interaction/IMapInteractable.h"
#include "game/Map/MapScreen.h"
#include "game/Tutorials/Steps/EntryTutorial/ClickToMapInetractabeBase.h"

#include <cstdint>

namespace Engine::Render
{
    class Camera;
}
namespace Scripts::Runtime::Map
{
    class IWorldMap;
}

namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
{
    namespace Detail
    {
        // The player taps the object (expected on screen, active or not); the tutorial then
        // completes at once and the hero goes there the way a tap on the map sends him.
        class ClickAndHandOverStep : public MapScreenStep
        {
        public:
            ClickAndHandOverStep(int32_t objectId,
                                 const Korvel::Framework::TutorialManager::TutorialStepDefinition* definition)
                : MapScreenStep(definition), m_ObjectId(objectId)
            {
            }

        protected:
            void OnStart() override { OnStartAsync().Forget(); }
            void BeforeStart() override;
            // std::runtime_error when the map has no object with the id.
            Engine::Task<> OnStartAsync() override;

            virtual void SetupClickableArea(Interaction::IMapInteractable* mapTarget,
                                            const Engine::Render::Camera* contextMapCamera);
            virtual Interaction::IMapInteractable* GetInteractable(const Map::IWorldMap* worldMap);
            // Whether the hero uses the object when he gets there.
            virtual bool AllowsArrivalInteraction() const = 0;

            int32_t m_ObjectId;
        };
    } // namespace Detail
} // namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
