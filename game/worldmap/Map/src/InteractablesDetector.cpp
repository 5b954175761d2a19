/*
 * Finds the interactable objects around the player and keeps a list of possible targets, nearest
 * interaction point first. SetupCurrentMap supplies the player, map data and world map that the
 * other methods read. Seek fills the list from a physics query, a filter and a validity test.
 * Between seeks OnUpdate drops targets that were destroyed or are no longer active, at most once
 * per delay. The busy flag keeps that pruning away from a seek in progress.
 */
#include "game/Map/InteractablesDetector.h"

#include "engine/core/SceneObject.h"
#include "engine/world2d/Collider2D.h"
#include "engine/world2d/Physics2D.h"
#include "framework/Core/ITimeService.h"
#include "game/Interaction/Behaviours/GuardableBaseInteractionBehaviour.h"
#include "game/Interaction/InteractableMonoBase.h"
#include "game/Map/Data/MapData.h"
#include "game/Map/IWorldMap.h"
#include "game/Map/IWorldMapMovement.h"
#include "game/Map/MapInstance.h"

#include <algorithm>
#include <span>

namespace Scripts::Runtime::Map
{
    using Interactables::MapInetractableType;
    using Interaction::IMapInteractable;
    using Interaction::InteractableMonoBase;

    namespace
    {
        // The root is left out because only the order matters: (0, 0, 0) to (3, 4, 0) gives 25,
        // which sorts just as 5 would.
        float SquaredDistance(Engine::Vector3 a, Engine::Vector3 b)
        {
            const float x = a.x - b.x;
            const float y = a.y - b.y;
            const float z = a.z - b.z;
            return x * x + y * y + z * z;
        }
    } // namespace

    // An empty filter is replaced by DefaultFilter, so Seek can call the filter without testing
    // it. A null time service is accepted and keeps OnUpdate from doing anything.
    InteractablesDetector::InteractablesDetector(float mRadius, int detectionMask, float mRepathDelay,
                                                 Korvel::Framework::Core::ITimeService* mTime, Filter detectionFilter)
        : m_Radius(mRadius), m_DetectionMask(detectionMask), m_Time(mTime), m_RepathDelay(mRepathDelay),
          m_DetectionFilter(detectionFilter ? std::move(detectionFilter) : Filter(&DefaultFilter))
    {
    }

    // Lets through objects with no guard behaviour and those whose guards are all gone; one
    // remaining guard keeps the object out.
    bool InteractablesDetector::DefaultFilter(InteractableMonoBase* interactableObject)
    {
        if (interactableObject == nullptr)
            return false;
        const auto* guarded =
            interactableObject->GetComponent<Interaction::Behaviours::GuardableBaseInteractionBehaviour>();
        return guarded == nullptr || guarded->Guardsleft() < 1;
    }

    // Only the references change here. Targets found earlier stay in the lists until Clear or a
    // later seek replaces them.
    void InteractablesDetector::SetupCurrentMap(IWorldMapMovement* playerMovement, MapInstance* mapInstance,
                                                IWorldMap* worldMap)
    {
        m_PlayerMovement = playerMovement;
        m_MapInstance = mapInstance;
        m_MonoMapObject = worldMap;
    }

    // With no map or no map data nothing is active, so callers need no test of their own.
    bool InteractablesDetector::IsActive(int32_t id) const
    {
        const Data::MapData* data = m_MapInstance != nullptr ? m_MapInstance->Data() : nullptr;
        if (data == nullptr)
            return false;
        const auto& active = data->ActiveInteractables;
        return std::find(active.begin(), active.end(), id) != active.end();
    }

    MapInetractableType InteractablesDetector::TypeOf(int32_t id) const
    {
        if (m_MonoMapObject == nullptr || m_MonoMapObject->Interactables() == nullptr)
            return MapInetractableType::Other;
        return m_MonoMapObject->Interactables()->GetObjectType(id);
    }

    // A portal is valid even when its id is missing from the active list; every other type must be
    // listed there. An object that is not an IMapInteractable has no id to look up and is refused.
    bool InteractablesDetector::IsValidTarget(InteractableMonoBase* interactableObject) const
    {
        const auto* target = dynamic_cast<const IMapInteractable*>(interactableObject);
        if (target == nullptr)
            return false;
        return IsActive(target->Id()) || TypeOf(target->Id()) == MapInetractableType::Portal;
    }

    Engine::Task<bool> InteractablesDetector::Seek()
    {
        // Nothing here waits: the whole seek runs inside the call.
        if (m_PlayerMovement == nullptr)
            co_return false;
        const Engine::Vector3 p = m_PlayerMovement->WorldPosition();
        const int count = Engine::World2D::Physics2D::OverlapCircle({p.x, p.y}, m_Radius, m_DetectionMask,
                                                                    std::span<Engine::World2D::Collider2D*>(m_hits));
        // This return comes before the lists are cleared, so a query without hits leaves the
        // previous targets in place.
        if (count == 0)
            co_return false;

        RaycastTargets.clear();
        // Each exit below has to reset the flag, or OnUpdate would stop pruning until a later seek
        // resets it.
        m_bussy = true;
        for (int i = 0; i < count; ++i)
        {
            Engine::SceneObject* owner = m_hits[static_cast<size_t>(i)]->Owner();
            auto* found = owner != nullptr ? owner->GetComponent<InteractableMonoBase>() : nullptr;
            if (found != nullptr && m_DetectionFilter(found))
                RaycastTargets.push_back(found);
        }
        if (RaycastTargets.empty())
        {
            m_bussy = false;
            co_return false;
        }

        // This order decides ties in the second sort, which is stable too: of two targets with
        // equally near interaction points, the one whose object stands nearer to the player comes
        // first.
        std::stable_sort(RaycastTargets.begin(), RaycastTargets.end(),
                         [p](const InteractableMonoBase* a, const InteractableMonoBase* b)
                         { return SquaredDistance(a->WorldPosition(), p) < SquaredDistance(b->WorldPosition(), p); });
        PossibleTargets.clear();
        for (InteractableMonoBase* found : RaycastTargets)
        {
            if (!IsValidTarget(found))
                continue;
            // The cast cannot give null here, because IsValidTarget has just made the same cast
            // and refused objects that fail it.
            auto* target = dynamic_cast<IMapInteractable*>(found);
            // The component is stored beside the interface pointer so that OnUpdate can tell a
            // destroyed object without reading through the interface. The type is stored so that
            // pruning need not ask the map again.
            PossibleTargets.push_back(SeekTarget{found->Name(), target, TypeOf(target->Id()), found});
        }

        m_bussy = false;
        if (PossibleTargets.empty())
            co_return false;
        const Engine::Vector3 now = m_PlayerMovement->WorldPosition();
        std::stable_sort(PossibleTargets.begin(), PossibleTargets.end(),
                         [now](const SeekTarget& a, const SeekTarget& b) {
                             return SquaredDistance(now, a.Object->InteractionPoint()) <
                                    SquaredDistance(now, b.Object->InteractionPoint());
                         });
        co_return true;
    }

    void InteractablesDetector::Clear()
    {
        RaycastTargets.clear();
        PossibleTargets.clear();
    }

    void InteractablesDetector::OnUpdate()
    {
        // The time service is tested before it is read, and an empty list leaves the next pruning
        // time as it was.
        if (!Initialised() || m_Time == nullptr || m_Time->Time() < m_NextRepath || PossibleTargets.empty() || m_bussy)
            return;
        m_bussy = true;
        // Only the front of the list is checked. The index stays put after an erase because the
        // next target slides into its place: with a limit of 3 and targets A to E, losing A means
        // that B, C and D are checked as well.
        for (size_t i = 0; i < std::min(PossibleTargets.size(), static_cast<size_t>(m_RepathTargets));)
        {
            const SeekTarget& target = PossibleTargets[i];
            // A destroyed object goes too: its interface must not be read any more.
            const bool gone = target.Component.Get() == nullptr || target.Object == nullptr;
            if (gone || (!IsActive(target.Object->Id()) && target.Type != MapInetractableType::Portal))
                PossibleTargets.erase(PossibleTargets.begin() + static_cast<std::ptrdiff_t>(i));
            else
                ++i;
        }
        m_bussy = false;
        m_NextRepath = m_Time->Time() + m_RepathDelay;
    }
} // namespace Scripts::Runtime::Map
