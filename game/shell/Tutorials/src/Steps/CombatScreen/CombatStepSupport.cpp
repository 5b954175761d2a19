/*
 * Shared helpers for the combat screen steps: they find the running battle, switch its action
 * suppression, and turn scene objects into overlay frames. WorldFrame projects sprite corners
 * through the main camera into the space the overlay draws its frame in. A step normally sets that
 * frame as the overlay's target first and calls ShowClickGuide afterwards, because the guide is
 * placed from the target already stored there.
 */
#include "game/Tutorials/Steps/CombatScreen/CombatStepSupport.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/LayoutRect.h"
#include "game/Combat/BattleContext.h"
#include "game/Tutorials/CommonTutorialSteps.h"

#include <algorithm>
#include <limits>

namespace Scripts::Runtime::Tutorials::Steps::CombatScreen::Detail
{
    HexCore::BattleContext* BattleOf(const CombatView* screen)
    {
        return Tutorials::Detail::IsLive(screen) ? screen->BattleContext() : nullptr;
    }

    // Does nothing when no battle runs or the battle has no Action, so steps can call it while the
    // screen is closing.
    void SetSuppressed(const CombatView* screen, bool suppressed)
    {
        HexCore::BattleContext* battle = BattleOf(screen);
        if (battle != nullptr && battle->Action != nullptr)
            battle->Action->Suppressed = suppressed;
    }

    namespace
    {
        // The overlay frames in its focus view's space.
        const Engine::UI::LayoutRect* FrameSpace(const TutorialOverlay& overlay)
        {
            const auto* focus = overlay.FocusView();
            const Engine::SceneObject* owner = focus != nullptr ? focus->Owner() : overlay.Owner();
            return dynamic_cast<const Engine::UI::LayoutRect*>(owner->GetTransform());
        }

        // With no main camera the world point is used as if it were a screen point, and with no
        // LayoutRect the screen point itself is the result.
        Engine::Vector2 InFrameSpace(const Engine::UI::LayoutRect* space, Engine::Vector3 world)
        {
            const Engine::Render::Camera* camera = Engine::Render::Camera::Main();
            const Engine::Vector3 screen = camera != nullptr ? camera->WorldToScreenPoint(world) : world;
            Engine::Vector2 local{screen.x, screen.y};
            if (space != nullptr)
                space->ScreenPointToLocalPointInRectangle({screen.x, screen.y}, local);
            return local;
        }
    } // namespace

    // The result holds a centre and a size, not a corner. Extents of left 10, right 30, bottom 5
    // and top 15 give Rect(20, 10, 20, 10).
    Engine::Rect WorldFrame(const TutorialOverlay& overlay, const Engine::SceneObject& object)
    {
        const Engine::UI::LayoutRect* space = FrameSpace(overlay);
        float left = std::numeric_limits<float>::max(), bottom = left;
        float right = std::numeric_limits<float>::lowest(), top = right;
        for (const Engine::Render::SpriteRenderer* renderer :
             object.GetComponentsInChildren<Engine::Render::SpriteRenderer>())
        {
            if (renderer->GetSprite() == nullptr || !renderer->IsActiveAndEnabled())
                continue;
            const Engine::Render::RectF bounds = renderer->LocalBounds();
            const Engine::Transform* transform = renderer->Owner()->GetTransform();
            // Rotation, mirroring or the camera can make a different corner the outermost one, so
            // the four are projected before the extents are taken.
            for (const Engine::Vector3 corner :
                 {Engine::Vector3{bounds.x, bounds.y, 0}, Engine::Vector3{bounds.XMax(), bounds.y, 0},
                  Engine::Vector3{bounds.x, bounds.YMax(), 0}, Engine::Vector3{bounds.XMax(), bounds.YMax(), 0}})
            {
                const Engine::Vector2 at = InFrameSpace(space, transform->TransformPoint(corner));
                left = std::min(left, at.x);
                right = std::max(right, at.x);
                bottom = std::min(bottom, at.y);
                top = std::max(top, at.y);
            }
        }
        // The extents start inverted, so left is still above right when no renderer counted. The
        // frame then shrinks to a point of zero size at the object's own position.
        if (left > right)
        {
            const Engine::Vector2 at = InFrameSpace(space, object.GetTransform()->Position());
            return Engine::Rect(at.x, at.y, 0, 0);
        }
        return Engine::Rect((left + right) / 2, (bottom + top) / 2, right - left, top - bottom);
    }

    // Only the sprite is tested here, not whether the renderer is enabled as WorldFrame does. The
    // result is null when no renderer in the tree has one.
    std::shared_ptr<Engine::Render::Sprite> FirstSprite(const Engine::SceneObject& object)
    {
        for (const Engine::Render::SpriteRenderer* renderer :
             object.GetComponentsInChildren<Engine::Render::SpriteRenderer>())
            if (renderer->GetSprite() != nullptr)
                return renderer->GetSprite();
        return nullptr;
    }

    void ShowClickGuide(TutorialOverlay& overlay, Engine::Vector3 offset)
    {
        auto* guide = overlay.WithClickGuide();
        if (guide == nullptr)
            return;
        // Reads back the rect of the current target, so SetTarget has to come first. The offset is
        // handed over separately and is not added to the position here.
        const Engine::Rect rect = overlay.TargetRect();
        guide->WithOffset(offset).WithLoacaPosition({rect.x, rect.y, 0}).Show();
    }
} // namespace Scripts::Runtime::Tutorials::Steps::CombatScreen::Detail
