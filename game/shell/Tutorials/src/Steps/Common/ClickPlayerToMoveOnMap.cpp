/*
 * Asks the player to tap a spot on the overlay, then walks the hero to the map point seen under
 * it. The step sets up the guide, target and hint, waits for the tap, hides the guide and hint,
 * converts the spot between two cameras and awaits the walk before completing. Objects are fetched
 * again after the tap because they may have gone during the wait.
 */
#include "game/Tutorials/Steps/Common/ClickPlayerToMoveOnMap.h"

#include "engine/core/Rect.h"
#include "engine/render/Camera.h"
#include "framework/TutorialManager/ITutorialContext.h"
#include "game/Tutorials/AvatarTutorialHint.h"

#include <stdexcept>
#include <typeinfo>

namespace Scripts::Runtime::Tutorials::Steps::Common
{
    ClickPlayerToMoveOnMap::ClickPlayerToMoveOnMap(
        const Korvel::Framework::TutorialManager::TutorialStepDefinition* definition)
        : TutorialStep(definition)
    {
    }

    Engine::Task<> ClickPlayerToMoveOnMap::OnStartAsync()
    {
        m_Player = m_TutorialContext != nullptr
                       ? m_TutorialContext->TutorialDependencyLocator().Get<Map::PlayerMapNavigation>()
                       : nullptr;
        if (m_Player.Get() == nullptr)
            throw std::logic_error("ClickPlayerToMoveOnMap: no PlayerMapNavigation was made available to the tutorial");
        auto* overlay = m_TutorialOverlay.Get();
        if (overlay == nullptr)
            co_return;
        // A null hint and a hint of another type both end in the bad_cast below, since a
        // dynamic_cast of null is null.
        auto* hint = dynamic_cast<AvatarTutorialHint*>(overlay->WithHint());
        if (hint == nullptr)
            throw std::bad_cast();

        // One point serves three uses: the guide's position, the place of the tap area, and later
        // the start of the conversion to a map point.
        const Engine::Vector3 spot = Definition.FollowingObjectOffset;
        auto* guide = overlay->WithClickGuide();
        if (guide != nullptr)
        {
            guide->WithLoacaPosition(spot);
            guide->Show();
        }
        overlay->SetTarget(Engine::Rect{spot.x, spot.y, TapAreaSize, TapAreaSize});
        overlay->SetMask(nullptr);
        hint->WithAvatar(Avatar::Castle).WithText(HintText());

        co_await overlay->WaitForTargetClick();
        // A run torn down during the wait takes its overlay with it.
        overlay = m_TutorialOverlay.Get();
        if (overlay == nullptr)
            co_return;
        // The guide and hint are asked for again, not reused from before the wait, as those
        // pointers may no longer be valid.
        if (auto* tapped = overlay->WithClickGuide())
            tapped->Hide();
        if (auto* shown = overlay->WithHint())
            shown->Hide();

        // The spot is where the player tapped on the overlay; the hero goes to the map point
        // drawn under it.
        const Engine::Render::Camera* main = Engine::Render::Camera::Main();
        Map::PlayerMapNavigation* player = m_Player.Get();
        const Engine::Render::Camera* mapCamera = player != nullptr ? player->MapCamera() : nullptr;
        if (main == nullptr || mapCamera == nullptr)
            throw std::logic_error("ClickPlayerToMoveOnMap: the main camera or the map camera is missing");
        // The main camera turns the spot into a screen point, and the map camera turns that point
        // into map space. If the spot projects to pixel (640, 360), the hero goes to whatever the
        // map camera shows at (640, 360). The depth from the first step is dropped and 0 is used.
        const Engine::Vector3 screen = main->WorldToScreenPoint(spot);
        const Engine::Vector3 destination = mapCamera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
        // Completion waits for the walk to end, so the following step does not begin while the
        // hero is still on the way.
        co_await player->MoveWithTarget(destination);
        Complete();
    }
} // namespace Scripts::Runtime::Tutorials::Steps::Common
