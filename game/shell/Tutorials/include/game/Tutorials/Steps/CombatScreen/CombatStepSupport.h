#pragma once

#include "engine/core/Rect.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector3.h"
#include "framework/TutorialManager/OnBoarding/TutorialOverlay.h"
#include "framework/TutorialManager/TutorialStep.h"
#include "game/UI/CombatScreen/CombatScreen.h"

#include <exception>
#include <memory>

namespace Engine::Render
{
    class Sprite;
}

namespace Scripts::Runtime::Tutorials::Steps::CombatScreen
{
    using CombatView = ::Scripts::UI::CombatScreen::CombatScreen;
    using CombatStep = Korvel::Framework::TutorialManager::TutorialStep<CombatView>;
    namespace HexCore = External_Assets::HexCombat::Scripts::Core;

    namespace Detail
    {
        using Korvel::Framework::TutorialManager::OnBoarding::TutorialOverlay;

        // The battle running on the screen; null without a live screen or battle.
        HexCore::BattleContext* BattleOf(const CombatView* screen);

        // Holds (or frees) the player's taps in the screen's battle, when there is one.
        void SetSuppressed(const CombatView* screen, bool suppressed);

        // Cells and units are drawn in the world: the bounds of the sprites on and below the
        // object, where the main camera shows them, in the space the overlay frames in. An
        // object without sprites gives a point at its place.
        Engine::Rect WorldFrame(const TutorialOverlay& overlay, const Engine::SceneObject& object);

        // The first sprite drawn on or below the object; null when none is.
        std::shared_ptr<Engine::Render::Sprite> FirstSprite(const Engine::SceneObject& object);

        // The click guide at the framed area's centre moved by the offset.
        void ShowClickGuide(TutorialOverlay& overlay, Engine::Vector3 offset);

        // A start that fails must not leave the player unable to act in the battle: the taps
        // are freed before the error goes on.
        template <typename TStart> void ReleasingOnFailure(const CombatView* screen, TStart&& start)
        {
            try
            {
                start();
            }
            catch (...)
            {
                SetSuppressed(screen, false);
                throw;
            }
        }
    } // namespace Detail
} // namespace Scripts::Runtime::Tutorials::Steps::CombatScreen
