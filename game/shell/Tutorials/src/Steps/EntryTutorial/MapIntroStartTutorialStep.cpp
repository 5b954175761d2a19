/*
 * Plays the boat's arrival on the map and then brings in the hero. OnStartAsync has
 * ResolveMapComponents fill the member references, hides the hero, lets the camera follow the boat
 * while its animation plays, then turns the camera to the hero, fades the sprite in and completes
 * the step. The animation gives the scene time to change, so the references are tested again after
 * that wait.
 */
#include "game/Tutorials/Steps/EntryTutorial/MapIntroStartTutorialStep.h"

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/Shortcuts.h"
#include "framework/Animation/AnimationBasic.h"
#include "game/Interaction/Behaviours/MapBasicAnimationBehaviour.h"
#include "game/Map/PlayerMapNavigation.h"
#include "game/Map/PlayerShipVisualSwapper.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
{
    using Interaction::Behaviours::MapBasicAnimationBehaviour;

    // A missing boat, camera or hero stops the step with an exception. The hero's sprite and ship
    // swapper may stay null, so each use of them tests first.
    void MapIntroStartTutorialStep::ResolveMapComponents()
    {
        auto* runtime = Engine::Runtime::Current();
        if (runtime == nullptr)
            throw std::runtime_error("MapIntroStartTutorialStep: no world is running");
        Engine::World& world = runtime->GetWorld();

        Map::PlayerMapNavigation* player =
            m_TutorialContext != nullptr
                ? m_TutorialContext->TutorialDependencyLocator().Get<Map::PlayerMapNavigation>()
                : nullptr;
        // The hero registered in the tutorial's locator wins; the world is searched only when
        // there is no context or the locator has none.
        m_Player = player != nullptr ? player : world.FindObjectOfType<Map::PlayerMapNavigation>();

        // The first boat the map made, whatever the order of the scene's hierarchy.
        std::vector<MapBasicAnimationBehaviour*> animations = world.FindObjectsOfType<MapBasicAnimationBehaviour>(true);
        // Sorting by instance id makes the pick repeatable when several objects carry the name: of
        // two boats with ids 12 and 7, the one with 7 is taken.
        std::sort(animations.begin(), animations.end(),
                  [](const MapBasicAnimationBehaviour* a, const MapBasicAnimationBehaviour* b)
                  { return a->InstanceId() < b->InstanceId(); });
        const auto boat = std::find_if(animations.begin(), animations.end(),
                                       [](const MapBasicAnimationBehaviour* animation)
                                       { return animation->Owner()->Name() == ANIMATION_NAME; });
        m_BoatAnimate = boat != animations.end() ? *boat : nullptr;
        m_Camera = world.FindObjectOfType<Engine::Render::VirtualCamera>(true);

        if (m_BoatAnimate.Get() == nullptr)
            throw std::runtime_error(std::string("MapIntroStartTutorialStep: no ") + ANIMATION_NAME + " in the scene");
        if (m_Camera.Get() == nullptr)
            throw std::runtime_error("MapIntroStartTutorialStep: no virtual camera in the scene");
        if (m_Player.Get() == nullptr)
            throw std::runtime_error("MapIntroStartTutorialStep: no hero on the map");
        // These lookups go through m_Player, so they have to stay below the null test above.
        m_PlayerGraphic = m_Player->Owner()->GetComponentInChildren<Engine::Render::SpriteRenderer>(true);
        m_PlayerShipVisualSwapper = m_Player->Owner()->GetComponent<Map::PlayerShipVisualSwapper>();
    }

    Engine::Task<> MapIntroStartTutorialStep::OnStartAsync()
    {
        if (auto* overlay = m_TutorialOverlay.Get())
            overlay->SetAlpha(0);
        ResolveMapComponents();

        if (auto* sprite = m_PlayerGraphic.Get())
        {
            // Only the alpha changes, so the sprite keeps its tint for the fade at the end.
            Engine::Color hidden = sprite->GetColor();
            hidden.a = 0;
            sprite->SetColor(hidden);
        }
        if (auto* swapper = m_PlayerShipVisualSwapper.Get())
            swapper->Hide(true);

        // The camera follows the object that carries the animation, which need not be the boat's
        // own object; that one is the fallback.
        auto* animation = m_BoatAnimate->Animation.Get();
        m_Camera->Follow =
            animation != nullptr ? animation->Owner()->GetTransform() : m_BoatAnimate->Owner()->GetTransform();
        co_await m_BoatAnimate->Play();

        if (m_Camera.Get() != nullptr && m_Player.Get() != nullptr)
            m_Camera->Follow = m_Player->Owner()->GetTransform();
        if (auto* swapper = m_PlayerShipVisualSwapper.Get())
            swapper->Hide(false);
        // The step completes only after the fade has ended, or at once when the hero has no
        // sprite.
        if (auto* sprite = m_PlayerGraphic.Get())
            co_await Engine::Tweening::FadeTo(sprite, 1.0f, HeroFadeSeconds).Completion();
        Complete();
    }
} // namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
