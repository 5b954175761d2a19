#pragma once

#include "engine/async/Task.h"
#include "framework/Core/IUpdateable.h"
#include "game/Map/SeekTarget.h"

#include <array>
#include <functional>
#include <vector>

namespace Engine::World2D
{
    class Collider2D;
}
namespace Korvel::Framework::Core
{
    class ITimeService;
}
namespace Scripts::Runtime::Interaction
{
    class InteractableMonoBase;
}

namespace Scripts::Runtime::Map
{
    class IWorldMap;
    class IWorldMapMovement;
    class MapInstance;

    // Finds the map objects around the hero that still count (active on the map, or
    // portals), nearest first, and while any are listed drops, every few seconds, those
    // used up meanwhile. The scene root makes one per map scene and ticks it.
    class InteractablesDetector : public Korvel::Framework::Core::IUpdateable
    {
    public:
        using Filter = std::function<bool(Interaction::InteractableMonoBase*)>;

        // Without a filter, objects still guarded are left out.
        InteractablesDetector(float mRadius, int detectionMask, float mRepathDelay,
                              Korvel::Framework::Core::ITimeService* mTime, Filter detectionFilter = {});

        std::vector<SeekTarget> PossibleTargets;
        // The objects of the last overlap, nearest first.
        std::vector<Interaction::InteractableMonoBase*> RaycastTargets;

        float Radius() const { return m_Radius; }
        void SetRadius(float radius) { m_Radius = radius; }
        bool Initialised() const { return m_PlayerMovement != nullptr && m_MapInstance != nullptr; }

        void SetupCurrentMap(IWorldMapMovement* playerMovement, MapInstance* mapInstance, IWorldMap* worldMap);
        // True when targets are listed afterwards. Finding no object at all keeps the old list.
        Engine::Task<bool> Seek();
        void Clear();
        void OnUpdate() override;
        bool IsValidTarget(Interaction::InteractableMonoBase* interactableObject) const;

        // Kept objects are not guarded by anything still standing.
        static bool DefaultFilter(Interaction::InteractableMonoBase* interactableObject);

        static constexpr int HitBufferSize = 150;

    private:
        bool IsActive(int32_t id) const;
        Interactables::MapInetractableType TypeOf(int32_t id) const;

        float m_Radius = 0;
        int m_DetectionMask = 0;
        std::array<Engine::World2D::Collider2D*, HitBufferSize> m_hits{};
        IWorldMapMovement* m_PlayerMovement = nullptr;
        MapInstance* m_MapInstance = nullptr;
        Korvel::Framework::Core::ITimeService* m_Time = nullptr;
        bool m_bussy = false;
        float m_RepathDelay = 0;
        float m_NextRepath = 0;
        Filter m_DetectionFilter;
        int m_RepathTargets = 5;
        IWorldMap* m_MonoMapObject = nullptr;
    };
} // namespace Scripts::Runtime::Map
