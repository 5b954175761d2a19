#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/world2d/PathMover.h"
#include "framework/Core/IInitializable.h"
#include "framework/Screens/ScreenWidget.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Map/Culling/InteractableObjectsMapCuller.h"

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace Scripts::Runtime::Interaction
{
    class IMapInteractable;
}

namespace Scripts::Runtime::Adventure
{
    class IAdventureService;
}

namespace Scripts::Runtime::Map
{
    class IMapService;
    class ZelvanWorldMap;
} // namespace Scripts::Runtime::Map

namespace Scripts::UI::MapScreen
{
    // A developer's label beside a map object: its id and what it holds.
    class MapObjectDebugInfo : public Engine::Behaviour<MapObjectDebugInfo>
    {
    public:
        Engine::ObjectRef<Engine::UI::Text> Detail;
        int32_t Id = 0;

        void SetObject(Runtime::Interaction::IMapInteractable& mapObject);
        std::string ConstructInfo(Runtime::Interaction::IMapInteractable& mapObject);
    };

    // The developers' panel on the map: what is left on the map, the adventure's power figures,
    // a label on every object the culler shows and the hero's speed.
    class MapDebugPanel : public Engine::Behaviour<MapDebugPanel, Korvel::Framework::Screens::ScreenWidget>,
                          public Korvel::Framework::Core::IInitializable<Runtime::Boothstrap::IZelvanGameContext>
    {
    public:
        static constexpr size_t LabelCount = 15;

        Engine::ObjectRef<Engine::UI::Slider> SpeedSlider;
        Engine::ObjectRef<MapObjectDebugInfo> Prefab;
        Engine::ObjectRef<Engine::UI::Text> Info;

        void Initialize(Runtime::Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void Activate();
        void Deactivate();
        void UpdateInfo();
        float GetArenaPower() const;
        float GetPlayerPower() const;
        float GetAdventureDisadvantage() const;
        float GetAdventurePower() const;
        float GetPowerDiff() const;

        const std::vector<Engine::ObjectRef<MapObjectDebugInfo>>& Labels() const { return m_InfoObjects; }

    protected:
        void OnUpdate(float time, bool isTopScreen) override;

    private:
        Runtime::Map::IMapService* m_MapService = nullptr;
        Runtime::Adventure::IAdventureService* m_AdventureService = nullptr;
        // Null once the map service has loaded another map.
        Engine::ObjectRef<Runtime::Map::ZelvanWorldMap> m_Map;
        Engine::ObjectRef<Engine::World2D::PathMover> m_PlayerMovementControl;
        Engine::ObjectRef<Runtime::Map::InteractableObjectsMapCuller> m_VisibleObjects;
        std::vector<Engine::ObjectRef<MapObjectDebugInfo>> m_InfoObjects;
        bool m_HasLabels = false;
        bool m_IsAdventureMap = false;
    };
} // namespace Scripts::UI::MapScreen
