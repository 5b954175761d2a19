#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Screens/ScreenWidget.h"
#include "game/Map/Interactables/MapInetractableType.h"
#include "game/Map/WorldMapRef.h"

#include <memory>
#include <set>
#include <vector>

namespace Engine::Render
{
    class Camera;
}

namespace Scripts::Runtime::Map
{
    class IWorldMap;
    class InteractablesDetector;
    struct SeekTarget;
} // namespace Scripts::Runtime::Map

namespace Scripts::UI::MapScreen
{
    struct InteractableIcon
    {
        Runtime::Map::Interactables::MapInetractableType Type = Runtime::Map::Interactables::MapInetractableType::Other;
        std::shared_ptr<Engine::Render::Sprite> Icon;
    };

    // One marker: on its target while the target is on screen, else pinned to the screen border
    // with a pointer turned towards it.
    class InteractablesDetectionItemView : public Engine::Behaviour<InteractablesDetectionItemView>
    {
    public:
        Engine::ObjectRef<Engine::SceneObject> Pointer;
        Engine::ObjectRef<Engine::UI::Image> Bg;
        Engine::ObjectRef<Engine::UI::Image> Image;
        Engine::ObjectRef<Engine::UI::Image> OnScreen;
        Engine::ObjectRef<Engine::UI::Text> Distance;

        void SetMapCamera(Engine::Render::Camera* mapCamera) { m_MapCamera = mapCamera; }
        void SetBorderSize(float width, float height);
        void SetTarget(Engine::Transform* target, std::shared_ptr<Engine::Render::Sprite> icon, float distance);
        void UpdatePositionAndRotation();
        bool IsTargetOffScreen() const;
        bool IsOffScreen(Engine::Vector3 targetScreenPoint) const;
        // Degrees, atan2(x, y).
        static float GetYRotFromVec(Engine::Vector2 direction);

    private:
        Engine::ObjectRef<Engine::Transform> m_Target;
        Engine::Vector2 BorderSize{-1, -1};
        Engine::Render::Camera* m_MapCamera = nullptr;
        Engine::Vector2 m_Border;
    };

    // The detect button: marks the objects around the hero for a while, nearest first, one per
    // marker; and the hero's marker at the screen border whenever the hero is off screen.
    class InteractablesDetectorView
        : public Engine::Behaviour<InteractablesDetectorView, Korvel::Framework::Screens::ScreenWidget>
    {
    public:
        Engine::ObjectRef<Engine::SceneObject> DetectButton;
        Engine::ObjectRef<Engine::UI::Image> DetectButtonOverlay;
        float TimeToStay = 5;
        float BorderWidth = 0.1f;
        float BorderHeight = 0.1f;
        Engine::ObjectRef<InteractablesDetectionItemView> PlayerDetection;
        std::vector<Engine::ObjectRef<InteractablesDetectionItemView>> DetectedObjects;
        std::vector<InteractableIcon> Icons;
        std::vector<std::shared_ptr<Engine::Render::Sprite>> BuildingIcons;
        Engine::ObjectRef<Engine::Render::ParticleSystem> DetectParticles;

        void MapLoaded(Runtime::Map::IWorldMap* mapObject);
        void Unload();
        void Detect();
        void Receneter();
        // Null for a type without an icon, warned once per type.
        std::shared_ptr<Engine::Render::Sprite> GetIcon(const Runtime::Map::SeekTarget& target);
        void HideTargets();

        bool Showing() const { return m_Showing; }

    protected:
        void Start() override;
        void OnUpdate(float time, bool isTopScreen) override;

    private:
        Engine::Task<> DetectAsync();

        Runtime::Map::InteractablesDetector* m_CurrentMapDetector = nullptr;
        Runtime::Map::WorldMapRef<Runtime::Map::IWorldMap> m_Map;
        float m_DefaultRadius = 0;
        bool m_ShowTargets = false;
        float m_RemainingTime = 0;
        Engine::ObjectRef<Engine::UI::AlphaGroup> m_Group;
        bool m_Showing = false;
        // Types already reported without an icon.
        std::set<int> m_Warned;
    };
} // namespace Scripts::UI::MapScreen
