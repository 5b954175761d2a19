/*
 * Computes where the elements of a canvas land on the screen, along with inherited alpha, input
 * flags and mask clip. WalkCanvas fills an item with what applies above the canvas; Walk then
 * recurses down, composing one LocalToParent map per level and handing each finished item to the
 * visitor before its children. ElementToScreen builds the map of a single element without a full
 * walk. Maps are affine: x' = a*x + c*y + tx and y' = b*x + d*y + ty.
 */
#include "CanvasWalk.h"

#include "ComponentKind.h"
#include "RectAccess.h"
#include "engine/core/MathCs.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Mask.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI
{
    // The result applies inner first, then outer, so the order of the arguments matters. With an
    // outer scale of 2 and an inner shift of 5, x = 1 becomes 12; swapped, it would become 7.
    Render::Affine2D Compose(const Render::Affine2D& outer, const Render::Affine2D& inner)
    {
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                outer.a * inner.tx + outer.c * inner.ty + outer.tx,
                outer.b * inner.tx + outer.d * inner.ty + outer.ty};
    }

    std::optional<Render::Affine2D> Invert(const Render::Affine2D& m)
    {
        const float det = m.a * m.d - m.b * m.c;
        // Written as a negated comparison so that a NaN determinant is rejected too. A map that
        // flattens the plane, such as a scale of 0 on one axis, ends here as well.
        if (!(std::fabs(det) > 1e-12f) || !std::isfinite(det))
            return std::nullopt;
        const float ia = m.d / det;
        const float ib = -m.b / det;
        const float ic = -m.c / det;
        const float id = m.a / det;
        // The shift is undone after the inverse scale and rotation, so it goes through them. A
        // scale of 2 with tx = 10 inverts to a scale of 0.5 with tx = -5, and x = 3 goes to 16 and
        // back to 3.
        return Render::Affine2D{ia, ib, ic, id, -(ia * m.tx + ic * m.ty), -(ib * m.tx + id * m.ty)};
    }

    Render::RectI ScreenBox(const Rect& rect, const Render::Affine2D& toScreen)
    {
        // All four corners are mapped because a rotation or a negative scale can make any of them
        // the extreme one.
        const Render::PointF corners[4] = {
            toScreen.Apply({rect.XMin(), rect.YMin()}), toScreen.Apply({rect.XMin(), rect.YMax()}),
            toScreen.Apply({rect.XMax(), rect.YMax()}), toScreen.Apply({rect.XMax(), rect.YMin()})};
        float x0 = corners[0].x;
        float x1 = corners[0].x;
        float y0 = corners[0].y;
        float y1 = corners[0].y;
        for (const auto& c : corners)
        {
            x0 = std::min(x0, c.x);
            x1 = std::max(x1, c.x);
            y0 = std::min(y0, c.y);
            y1 = std::max(y1, c.y);
        }
        // Edges are rounded, not the size, so neighbouring boxes meet without a gap. A box from
        // 0.4 to 2.6 covers 0 to 3, and one that starts at 2.6 begins at 3.
        const int left = MathCs::RoundToInt(x0);
        const int bottom = MathCs::RoundToInt(y0);
        return {left, bottom, std::max(0, MathCs::RoundToInt(x1) - left), std::max(0, MathCs::RoundToInt(y1) - bottom)};
    }

    namespace
    {
        Render::RectI Intersect(const Render::RectI& a, const Render::RectI& b)
        {
            const int x0 = std::max(a.x, b.x);
            const int y0 = std::max(a.y, b.y);
            const int x1 = std::min(a.x + a.width, b.x + b.width);
            const int y1 = std::min(a.y + a.height, b.y + b.height);
            // Boxes that do not meet give a size of 0, never a negative one. As a clip this still
            // means that nothing shows, whereas an unset optional means no clipping.
            return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
        }

        void Walk(SceneObject& object, const WalkItem& parent, bool isRoot,
                  const std::function<void(const WalkItem&)>& visit)
        {
            // Checked before anything is visited, so a nested overriding canvas is left out with
            // its whole subtree. The root is exempt, otherwise such a canvas would end its own
            // walk at once.
            if (!isRoot)
                for (size_t i = 0; i < object.ComponentCount(); ++i)
                {
                    Component* component = object.GetComponentAt(i);
                    if ((ComponentKind::Of(component) & ComponentKind::Canvas) != 0 && component->Enabled() &&
                        static_cast<Canvas*>(component)->OverrideSorting())
                        return;
                }

            WalkItem item;
            item.object = &object;
            item.toScreen = Compose(parent.toScreen, RectAccess::LocalToParent(object));
            // A child's rectangle is worked out from the one this walk has just found for its
            // parent. The root has no such parent item, since the top item carries no rectangle,
            // so it is asked for its own.
            item.rect = isRoot ? RectAccess::LocalRect(object) : RectAccess::LocalRectIn(object, parent.rect);
            item.pivot = RectAccess::Pivot(object);
            item.alpha = parent.alpha;
            item.interactable = parent.interactable;
            item.blocksRaycasts = parent.blocksRaycasts;
            item.clip = parent.clip;
            // One pass over the components, without building lists (this runs every frame).
            bool masked = false;
            for (size_t i = 0; i < object.ComponentCount(); ++i)
            {
                Component* component = object.GetComponentAt(i);
                const uint32_t kind = ComponentKind::Of(component);
                if ((kind & (ComponentKind::Mask | ComponentKind::RectMask | ComponentKind::AlphaGroup)) == 0 ||
                    !component->Enabled())
                    continue;
                if ((kind & ComponentKind::Mask) != 0)
                {
                    // Any enabled mask clips the children, but only a Mask can hide the graphic on
                    // its own object; a RectMask leaves hideGraphic alone.
                    masked = true;
                    item.hideGraphic = !static_cast<Mask*>(component)->ShowMaskGraphic();
                    continue;
                }
                if ((kind & ComponentKind::RectMask) != 0)
                {
                    masked = true;
                    continue;
                }
                // Both mask kinds have gone on to the next component by now and other kinds were
                // filtered out above, so the cast can only meet an AlphaGroup.
                auto* group = static_cast<AlphaGroup*>(component);
                // The reset has to come before the group's own values are applied. Under a parent
                // alpha of 0.5, a group of 0.8 gives 0.4, or 0.8 when it ignores its parents.
                if (group->IgnoreParentGroups())
                {
                    item.alpha = 1;
                    item.interactable = true;
                    item.blocksRaycasts = true;
                }
                item.alpha *= group->Alpha();
                item.interactable = item.interactable && group->Interactable();
                item.blocksRaycasts = item.blocksRaycasts && group->BlocksRaycasts();
            }

            // A mask clips what is below it (its own graphic is drawn unclipped by itself).
            std::optional<Render::RectI> childClip = item.clip;
            if (masked)
            {
                // The clip is the upright pixel box around the rectangle, so a rotated mask clips
                // to its bounding box and not to its slanted edges.
                const Render::RectI box = ScreenBox(item.rect, item.toScreen);
                childClip = childClip ? Intersect(*childClip, box) : box;
            }

            visit(item);

            // The visitor has received the clip from above only; the copy for the children adds
            // this object's own mask. Alpha and input flags go down with the copy.
            WalkItem below = item;
            below.clip = childClip;
            below.hideGraphic = false;
            // By index: drawing and hit-testing do not change the hierarchy, and a list per
            // object per frame would cost more than the walk.
            for (size_t i = 0; i < object.ChildCount(); ++i)
            {
                SceneObject* child = object.GetChild(i);
                if (child != nullptr && child->ActiveSelf() && !child->IsDestroyed())
                    Walk(*child, below, false, visit);
            }
        }
    } // namespace

    void WalkCanvas(Canvas& canvas, const Render::Affine2D& parentToScreen,
                    const std::function<void(const WalkItem&)>& visit)
    {
        SceneObject* root = canvas.Owner();
        if (root == nullptr || !root->ActiveInHierarchy())
            return;
        // This item describes the space above the canvas root and is never visited itself. Its map
        // must leave out the root's own LocalToParent, because Walk composes that for the root as
        // for any other element.
        WalkItem top;
        top.toScreen = parentToScreen;
        // The groups above the canvas still apply to it.
        if (root->Parent() != nullptr)
        {
            top.alpha = AlphaGroup::EffectiveAlphaAt(root->Parent());
            top.interactable = AlphaGroup::IsInteractableAt(root->Parent());
            top.blocksRaycasts = AlphaGroup::BlocksRaycastsAt(root->Parent());
        }
        Walk(*root, top, true, visit);
    }

    Render::Affine2D ElementToScreen(const SceneObject& element)
    {
        const Canvas* canvas = nullptr;
        // Climbs to the nearest enabled canvas and takes its outermost enabled one, so that the
        // path below runs through nested canvases too.
        for (const SceneObject* at = &element; at != nullptr && canvas == nullptr; at = at->Parent())
            if (auto* found = at->GetComponent<Canvas>(); found != nullptr && found->Enabled())
                canvas = found->RootCanvas();
        if (canvas == nullptr)
            return {};
        Render::Affine2D base;
        if (canvas->GetRenderMode() == RenderMode::WorldSpace)
        {
            const Render::Camera* camera =
                canvas->WorldCamera() != nullptr ? canvas->WorldCamera() : Render::Camera::Main();
            // With no camera there is no way to pixels, so the result stays in world units.
            if (camera == nullptr)
                return RectAccess::LocalToWorld(element);
            const Render::CameraView view = camera->View();
            base = CanvasBase(*canvas, &view);
        }
        // From the canvas root down to the element.
        std::vector<const SceneObject*> path;
        // Collected from the element up to and including the canvas's object, then composed in
        // reverse, because Compose expects the outer map first.
        for (const SceneObject* at = &element; at != nullptr; at = at->Parent())
        {
            path.push_back(at);
            if (at == canvas->Owner())
                break;
        }
        for (auto it = path.rbegin(); it != path.rend(); ++it)
            base = Compose(base, RectAccess::LocalToParent(**it));
        return base;
    }

    Render::Affine2D ScreenCanvasBase(const Canvas& canvas)
    {
        const SceneObject* root = canvas.Owner();
        const SceneObject* parent = root != nullptr ? root->Parent() : nullptr;
        // Starts at the parent, not at the root, because the walk adds the root's own placement.
        return parent != nullptr ? ElementToScreen(*parent) : Render::Affine2D{};
    }

    Render::Affine2D CanvasBase(const Canvas& canvas, const Render::CameraView* view)
    {
        const SceneObject* root = canvas.Owner();
        // In the screen-space modes the base is the identity, whatever view is passed.
        if (canvas.GetRenderMode() != RenderMode::WorldSpace || root == nullptr)
            return {};
        // A world canvas: its parents' world map, then the camera's.
        const Render::Affine2D parentToWorld =
            root->Parent() != nullptr ? RectAccess::LocalToWorld(*root->Parent()) : Render::Affine2D{};
        // Without a view the map ends in world units instead of pixels.
        return view != nullptr ? Compose(view->worldToScreen, parentToWorld) : parentToWorld;
    }
} // namespace Engine::UI
