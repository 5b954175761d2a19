#pragma once

#include "engine/core/ObjectRef.h"
#include "game/Tutorials/CommonTutorialSteps.h"

namespace Engine::Render
{
    class SpriteRenderer;
    class VirtualCamera;
} // namespace Engine::Render

namespace Scripts::Runtime::Interaction::Behaviours
{
    class MapBasicAnimationBehaviour;
}

namespace Scripts::Runtime::Map
{
    class PlayerMapNavigation;
    class PlayerShipVisualSwapper;
} // namespace Scripts::Runtime::Map

namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
{
    // The hero's arrival: the camera follows the boat's animation to its end, then turns to the
    // hero, who fades in. The overlay stays undimmed for the rest of the tutorial.
    class MapIntroStartTutorialStep final : public ScreenStep
    {
    public:
        static constexpr const char* ANIMATION_NAME = "MapAnim_IntroBoat";
        static constexpr float HeroFadeSeconds = 0.7f;

        MapIntroStartTutorialStep() : ScreenStep(nullptr) {}

    protected:
        void OnStart() override { StartAsync().Forget(); }
        // std::runtime_error naming what is missing when the boat, a virtual camera or the hero
        // is not in the scene.
        Engine::Task<> OnStartAsync() override;

    private:
        void ResolveMapComponents();

        Engine::ObjectRef<Interaction::Behaviours::MapBasicAnimationBehaviour> m_BoatAnimate;
        Engine::ObjectRef<Map::PlayerMapNavigation> m_Player;
        Engine::ObjectRef<Engine::Render::VirtualCamera> m_Camera;
        Engine::ObjectRef<Engine::Render::SpriteRenderer> m_PlayerGraphic;
        Engine::ObjectRef<Map::PlayerShipVisualSwapper> m_PlayerShipVisualSwapper;
    };
} // namespace Scripts::Runtime::Tutorials::Steps::EntryTutorial
