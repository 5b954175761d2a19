#pragma once

#include "engine/async/Task.h"
#include "game/Map/MapScreen.h"
#include "game/Tutorials/Steps/EntryTutorial/ClickToMapInetractabeBase.h"

namespace Scripts::Runtime::Map
{
    class CameraControl;
    class IWorldMap;
    class PlayerMapNavigation;
} // namespace Scripts::Runtime::Map

namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
{
    // A scripted scene on map 1: the camera glides to the goblin (id 10), its interaction runs,
    // and the camera glides back to the hero and follows him again. The map stays undimmed.
    class MapExitTutorialStep final : public MapScreenStep
    {
    public:
        static constexpr int32_t GoblinId = 10;
        static constexpr int32_t ExpectedMapId = 1;

        explicit MapExitTutorialStep(const Korvel::Framework::TutorialManager::TutorialStepDefinition* definition)
            : MapScreenStep(definition)
        {
        }

    protected:
        void OnStart() override { StartAsync().Forget(); }
        void BeforeStart() override;
        // std::logic_error without the map screen on top or the camera control.
        Engine::Task<> OnStartAsync() override;

    private:
        Map::CameraControl* m_Camera = nullptr;
        Map::PlayerMapNavigation* m_Player = nullptr;
        Map::IWorldMap* m_Map = nullptr;
    };
} // namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
