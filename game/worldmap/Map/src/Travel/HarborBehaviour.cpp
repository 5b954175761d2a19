/*
 * Carries the hero across a harbor, from water to ground or back, in one timed interaction.
 * OnInteraction finds the hero and its parts, hides it, waits half the crossing, puts it at the
 * spawn point of the other side with its look swapped, and waits the other half. Initialize must
 * run first, as it fetches the map service that moves the hero. m_IsProcessing keeps a second
 * crossing from starting meanwhile.
 */
#include "game/Map/Travel/HarborBehaviour.h"

#include "engine/async/Awaiters.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/world2d/PathMover.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Interaction/InteractionResult.h"
#include "game/Map/IMapService.h"
#include "game/Map/PlayerMapNavigation.h"
#include "game/Map/PlayerShipVisualSwapper.h"
#include "game/Utils/TaskHelper.h"

#include <stdexcept>
#include <string>

namespace Scripts::Runtime::Interaction::Behaviours
{
    namespace
    {
        // Clears the crossing mark however the crossing ends, a failure included.
        struct CrossingMark
        {
            explicit CrossingMark(bool& mark) : Mark(mark) { Mark = true; }
            ~CrossingMark() { Mark = false; }
            // A copy would clear the mark when it is destroyed, while the crossing still runs.
            CrossingMark(const CrossingMark&) = delete;
            CrossingMark& operator=(const CrossingMark&) = delete;
            // Refers to the behaviour's own flag, so the behaviour must outlive the mark.
            bool& Mark;
        };
    } // namespace

    void HarborBehaviour::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_MapService = context.ServiceLocator().Get<Map::IMapService>();
    }

    Engine::Task<std::shared_ptr<IInteractionResult>> HarborBehaviour::OnInteraction(IInteractable*)
    {
        if (m_IsProcessing)
            co_return InteractionResult::Empty(false);
        // Lives in the coroutine's frame, so the flag stays set across the waits below.
        const CrossingMark mark(m_IsProcessing);
        if (m_MapService == nullptr)
            throw std::logic_error("The harbor '" + Name() + "' is not initialized with a map.");
        Engine::World* world = Engine::World::Current();
        Map::PlayerMapNavigation* navigation =
            world != nullptr ? world->FindObjectOfType<Map::PlayerMapNavigation>() : nullptr;
        if (navigation == nullptr || navigation->Owner() == nullptr)
            throw std::logic_error("The harbor '" + Name() + "' finds no hero on the map.");
        // The hero and its parts can be destroyed during the waits, so they are held as references
        // and tested again after them.
        const Engine::ObjectRef<Engine::SceneObject> hero(navigation->Owner());
        const Engine::ObjectRef<Map::PlayerShipVisualSwapper> swapper(
            hero->GetComponent<Map::PlayerShipVisualSwapper>());
        const Engine::ObjectRef<Engine::World2D::PathMover> mover(hero->GetComponent<Engine::World2D::PathMover>());
        if (swapper.Get() == nullptr || mover.Get() == nullptr)
            throw std::logic_error("The harbor '" + Name() + "' needs the hero's ship visuals and mover.");
        // Both points are checked before anything is hidden or disabled, so a missing one fails
        // with the hero unchanged.
        Engine::Transform* water = m_WaterSpawnPoint.Get();
        Engine::Transform* ground = m_GroundSpawnPoint.Get();
        if (water == nullptr || ground == nullptr)
            throw std::logic_error("The harbor '" + Name() + "' lacks a spawn point.");

        mover->SetEnabled(false);
        swapper->Hide(true);
        // Read once, before the waits, so the whole crossing keeps one direction. If true, the
        // target is the ground point and the water state becomes false.
        const bool inWater = swapper->IsInWater();
        m_ActionBeforeDelay.Invoke();

        co_await Utils::TaskHelper::DelayScaled(HalfCrossing);
        if (hero.Get() == nullptr)
            throw std::logic_error("The hero was removed during the harbor crossing.");
        hero->SetActive(false);
        co_await Engine::EndOfFrame();

        Engine::Transform* target = inWater ? m_GroundSpawnPoint.Get() : m_WaterSpawnPoint.Get();
        if (target == nullptr || hero.Get() == nullptr || swapper.Get() == nullptr || mover.Get() == nullptr)
            throw std::logic_error("The harbor crossing lost the hero or its spawn point.");
        // Done while the hero is still inactive, so the jump between the two points is not seen.
        m_MapService->MovePlayerToPosition(target->Position());
        hero->SetActive(true);
        swapper->SwapVisuals(!inWater);
        swapper->Hide(false);
        m_MapService->SetIsPlayerInWater(!inWater);
        mover->SetEnabled(true);

        // The hero can move again by now, but the harbor stays closed to new interactions until
        // this second half is over.
        co_await Utils::TaskHelper::DelayScaled(HalfCrossing);
        co_return InteractionResult::Empty(false);
    }
} // namespace Scripts::Runtime::Interaction::Behaviours
