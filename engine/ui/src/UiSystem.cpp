/*
 * Ties a runtime's canvases to its frame: a render-phase hook lays out the enabled outermost
 * canvases, then makes sure the current pipeline has a pass for the overlay ones. Drawing takes
 * two paths that meet in DrawCanvas: the pass calls DrawOverlay, and the scene renderer gets
 * drawables for a camera from Collect. Raycast goes over the same canvases from the top down. All
 * three start from the filtered, sorted list of DrawRoots and reach the elements through
 * WalkCanvas. Canvases are held as plain pointers, so one has to be removed before its memory
 * goes.
 */
#include "UiSystem.h"

#include "CanvasWalk.h"
#include "ComponentKind.h"
#include "RectAccess.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"

#include <algorithm>
#include <stdexcept>

namespace Engine::UI
{
    // The hook, the source list and the raycaster list all hold this object's address, so the
    // destructor has to take back each registration.
    UiSystem::UiSystem(Runtime& runtime) : m_Runtime(runtime)
    {
        // Before the drawing (the render pipeline's hook at order 0).
        m_LayoutHook = runtime.AddPhaseHook(
            FramePhase::Render,
            [this]
            {
                // Layout comes first so that the rectangles are current when this frame is drawn.
                // The pass is checked every frame because the pipeline may have been replaced
                // since the last one.
                LayoutAll();
                EnsurePipelinePass();
            },
            -10);
        Render::SceneRenderer::Current().AddSource(this);
        Input::EventSystem::Current().AddRaycaster(this);
    }

    UiSystem::~UiSystem()
    {
        m_Runtime.RemovePhaseHook(m_LayoutHook);
        if (auto* scene = m_Runtime.FindExtension<Render::SceneRenderer>())
            scene->RemoveSource(this);
        if (auto* events = m_Runtime.FindExtension<Input::EventSystem>())
            events->RemoveRaycaster(this);
        // The stored pointer is compared before it is used: a pipeline that is no longer current
        // may have been destroyed, so its pass is left alone.
        if (m_Pipeline != nullptr && Render::RenderPipeline::Current() == m_Pipeline)
            m_Pipeline->RemovePass(m_OverlayPass);
    }

    // Throws without a running engine; Find returns null instead, for callers that can do without.
    UiSystem& UiSystem::Current()
    {
        Runtime* runtime = Runtime::Current();
        if (runtime == nullptr)
            throw std::logic_error("Canvases need a running engine.");
        return runtime->Extension<UiSystem>();
    }

    UiSystem* UiSystem::Find()
    {
        Runtime* runtime = Runtime::Current();
        return runtime != nullptr ? runtime->FindExtension<UiSystem>() : nullptr;
    }

    // Null and repeated canvases are ignored, as one listed twice would be laid out and drawn
    // twice. The order of arrival matters, since DrawRoots keeps it for canvases that sort equal.
    void UiSystem::AddCanvas(Canvas* canvas)
    {
        if (canvas != nullptr && std::find(m_Canvases.begin(), m_Canvases.end(), canvas) == m_Canvases.end())
            m_Canvases.push_back(canvas);
    }

    void UiSystem::RemoveCanvas(Canvas* canvas)
    {
        m_Canvases.erase(std::remove(m_Canvases.begin(), m_Canvases.end(), canvas), m_Canvases.end());
    }

    std::vector<Canvas*> UiSystem::DrawRoots() const
    {
        std::vector<Canvas*> roots;
        for (Canvas* canvas : m_Canvases)
            if (!canvas->IsDestroyed() && canvas->IsActiveAndEnabled() && canvas->IsRootCanvas())
                roots.push_back(canvas);
        // The layer decides first, the order within a layer second: layer 0 with order 5 comes
        // before layer 1 with order 0. The sort has to be stable, so that canvases equal in both
        // keep the order they were added in.
        std::stable_sort(roots.begin(), roots.end(),
                         [](const Canvas* a, const Canvas* b)
                         {
                             if (a->SortingLayer() != b->SortingLayer())
                                 return a->SortingLayer() < b->SortingLayer();
                             return a->SortingOrder() < b->SortingOrder();
                         });
        return roots;
    }

    // Does nothing while the known pipeline still has the pass. A new pipeline, or one that has
    // dropped the pass, gets a fresh one, whose id replaces the old. Without a current pipeline
    // the stored pointer is cleared, so no stale address is kept.
    void UiSystem::EnsurePipelinePass()
    {
        Render::RenderPipeline* pipeline = Render::RenderPipeline::Current();
        if (pipeline == nullptr)
        {
            m_Pipeline = nullptr;
            return;
        }
        if (pipeline == m_Pipeline && pipeline->HasPass(m_OverlayPass))
            return;
        m_Pipeline = pipeline;
        m_OverlayPass = pipeline->AddPass(Render::RenderStage::Overlay,
                                          [this](Render::RenderPipeline& p) { DrawOverlay(p.GetPainter()); });
    }

    namespace
    {
        // The layout parts of one object, found once per rebuild.
        struct LayoutNode
        {
            // Start and count index the plan's shared vectors; pointers into them would go stale
            // as they grow.
            size_t firstElement;
            size_t elementCount;
            size_t firstController;
            size_t controllerCount;
        };

        // A subtree flattened in pre-order: a parent's node stands before those of its
        // descendants, so reading forwards goes parents first and backwards children first. The
        // elements and controllers are borrowed from their objects.
        struct LayoutPlan
        {
            std::vector<LayoutNode> nodes;
            std::vector<ILayoutElement*> elements;
            std::vector<ILayoutController*> controllers;
        };

        // Appends the object's enabled layout parts, then recurses into its active children. The
        // object's own parts must all be in before a child adds any, because its node describes
        // one unbroken range in each vector. An object without layout parts gets a node with zero
        // counts.
        void CollectLayout(SceneObject& object, LayoutPlan& plan)
        {
            LayoutNode node{plan.elements.size(), 0, plan.controllers.size(), 0};
            const size_t selfEnd = plan.controllers.size();
            size_t selfCount = 0;
            for (size_t i = 0; i < object.ComponentCount(); ++i)
            {
                Component* component = object.GetComponentAt(i);
                const uint32_t kind = ComponentKind::Of(component);
                if ((kind & (ComponentKind::LayoutElement | ComponentKind::LayoutController)) == 0 ||
                    !component->Enabled())
                    continue;
                if ((kind & ComponentKind::LayoutElement) != 0)
                    plan.elements.push_back(dynamic_cast<ILayoutElement*>(component));
                if ((kind & ComponentKind::LayoutController) != 0)
                {
                    // With four controllers already in the plan and a group, fitter A and fitter B
                    // on this object, the group lands at 4, A is inserted at 4 and B at 5, which
                    // leaves A, B, group.
                    auto* controller = dynamic_cast<ILayoutController*>(component);
                    // Self controllers (content fitters) before the groups of the same object.
                    if ((kind & ComponentKind::SelfController) != 0)
                        plan.controllers.insert(
                            plan.controllers.begin() + static_cast<std::ptrdiff_t>(selfEnd + selfCount++), controller);
                    else
                        plan.controllers.push_back(controller);
                }
            }
            node.elementCount = plan.elements.size() - node.firstElement;
            node.controllerCount = plan.controllers.size() - node.firstController;
            plan.nodes.push_back(node);
            for (size_t i = 0; i < object.ChildCount(); ++i)
            {
                SceneObject* child = object.GetChild(i);
                // The child's own flag is enough: LayoutSubtree has checked the root's whole
                // chain, and the descent stops at an inactive child.
                if (child != nullptr && child->ActiveSelf() && !child->IsDestroyed())
                    CollectLayout(*child, plan);
            }
        }
    } // namespace

    void UiSystem::LayoutSubtree(SceneObject& root)
    {
        if (!root.ActiveInHierarchy())
            return;
        LayoutPlan plan;
        CollectLayout(root, plan);
        // The horizontal axis is finished, rectangles included, before the vertical one starts, so
        // a height that depends on a width, as with wrapped text, can use the final width.
        for (int axis = 0; axis < 2; ++axis)
        {
            // Sizes children first (reverse pre-order), then rectangles parents first.
            for (auto node = plan.nodes.rbegin(); node != plan.nodes.rend(); ++node)
                for (size_t i = 0; i < node->elementCount; ++i)
                {
                    ILayoutElement* element = plan.elements[node->firstElement + i];
                    if (axis == 0)
                        element->CalculateLayoutInputHorizontal();
                    else
                        element->CalculateLayoutInputVertical();
                }
            for (const LayoutNode& node : plan.nodes)
                for (size_t i = 0; i < node.controllerCount; ++i)
                {
                    ILayoutController* controller = plan.controllers[node.firstController + i];
                    if (axis == 0)
                        controller->SetLayoutHorizontal();
                    else
                        controller->SetLayoutVertical();
                }
        }
    }

    void UiSystem::LayoutAll()
    {
        const Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
        // A copy, because layout calls into components that may add or remove canvases, which
        // would invalidate iterators into the member.
        const std::vector<Canvas*> canvases = m_Canvases;
        for (Canvas* canvas : canvases)
        {
            if (canvas->IsDestroyed() || !canvas->IsActiveAndEnabled())
                continue;
            SceneObject* root = canvas->Owner();
            // A canvas below another one is skipped, since its objects belong to the subtree laid
            // out from the outermost canvas.
            const bool topmost = root->Parent() == nullptr || root->Parent()->GetComponentInParent<Canvas>() == nullptr;
            if (!topmost)
                continue;
            if (canvas->GetRenderMode() != RenderMode::WorldSpace)
            {
                // The scaler has to run before the factor is read, or the root would be sized with
                // the previous scale.
                if (auto* scaler = root->GetComponent<CanvasScaler>(); scaler != nullptr && scaler->Enabled())
                    scaler->Apply(screen);
                const float scale = canvas->ScaleFactor();
                // The size is in canvas units and the centre in pixels: a 540 × 960 screen at
                // scale 2 gives a 270 × 480 rectangle centred at (270, 480). World-space roots
                // keep the rectangle they were given.
                RectAccess::DriveScreenRoot(*root, screen / scale, screen / 2, scale);
            }
            LayoutSubtree(*root);
        }
    }

    void UiSystem::DrawCanvas(Canvas& canvas, Render::Painter& painter, const Render::Affine2D& base)
    {
        WalkCanvas(canvas, base,
                   [&](const WalkItem& item)
                   {
                       // The callback reports nothing back to the walk, so leaving here skips this
                       // item's graphics and does not end the walk.
                       if (item.hideGraphic || item.alpha <= 0)
                           return;
                       for (size_t index = 0; index < item.object->ComponentCount(); ++index)
                       {
                           Component* component = item.object->GetComponentAt(index);
                           if ((ComponentKind::Of(component) & ComponentKind::Graphic) == 0)
                               continue;
                           auto* graphic = static_cast<Graphic*>(component);
                           if (graphic == nullptr || !graphic->IsActiveAndEnabled())
                               continue;
                           painter.SetClip(item.clip);
                           graphic->DrawGraphic(painter, item.rect, item.pivot, FinalColor(*graphic, item.alpha),
                                                item.toScreen);
                           ++m_DrawnGraphics;
                       }
                   });
        // The painter is shared, so the last item's clip must not carry over to whatever is drawn
        // next.
        painter.SetClip(std::nullopt);
    }

    void UiSystem::DrawOverlay(Render::Painter& painter)
    {
        m_DrawnGraphics = 0;
        for (Canvas* canvas : DrawRoots())
        {
            // A camera canvas without a camera is drawn here as an overlay. Collect finds its null
            // camera different from the one asking and skips it, so it is not drawn twice.
            const bool overlay =
                canvas->GetRenderMode() == RenderMode::ScreenSpaceOverlay ||
                (canvas->GetRenderMode() == RenderMode::ScreenSpaceCamera && canvas->WorldCamera() == nullptr);
            if (overlay)
                DrawCanvas(*canvas, painter, ScreenCanvasBase(*canvas));
        }
    }

    void UiSystem::Collect(const Render::Camera& camera, std::vector<Render::CameraDrawable>& out)
    {
        for (Canvas* canvas : DrawRoots())
        {
            const RenderMode mode = canvas->GetRenderMode();
            if (mode == RenderMode::ScreenSpaceOverlay)
                continue;
            if (mode == RenderMode::ScreenSpaceCamera && canvas->WorldCamera() != &camera)
                continue;
            // A world canvas is picked by the camera's layers and not by its own WorldCamera,
            // which EventCamera uses for pointer events.
            if (mode == RenderMode::WorldSpace && !camera.SeesLayer(canvas->Owner()->Layer()))
                continue;
            const float distance = mode == RenderMode::ScreenSpaceCamera ? canvas->PlaneDistance() : 0.0f;
            // The base is worked out at draw time from the view handed in. The closure keeps the
            // bare canvas pointer, so the canvas must still exist when it runs.
            out.push_back({canvas->SortingLayer(), canvas->SortingOrder(), distance,
                           [this, canvas](Render::Painter& painter, const Render::CameraView& view)
                           { DrawCanvas(*canvas, painter, CanvasBase(*canvas, &view)); }});
        }
    }

    // Null when the canvas names no camera and there is no main one; Raycast then skips the
    // canvas.
    const Render::Camera* UiSystem::EventCamera(const Canvas& canvas) const
    {
        if (canvas.WorldCamera() != nullptr)
            return canvas.WorldCamera();
        return Render::Camera::Main();
    }

    void UiSystem::Raycast(const Input::PointerEvent& eventData, std::vector<Input::RaycastResult>& results)
    {
        std::vector<Canvas*> roots = DrawRoots();
        // Overlay canvases lie over the camera ones; within each, later ones over earlier ones.
        std::stable_partition(roots.begin(), roots.end(),
                              [](const Canvas* c) { return c->GetRenderMode() != RenderMode::ScreenSpaceOverlay; });
        const Render::PointF point{eventData.position.x, eventData.position.y};
        for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        {
            Canvas& canvas = **it;
            Render::Affine2D base = ScreenCanvasBase(canvas);
            if (canvas.GetRenderMode() == RenderMode::WorldSpace)
            {
                const Render::Camera* camera = EventCamera(canvas);
                if (camera == nullptr)
                    continue;
                const Render::CameraView view = camera->View();
                base = CanvasBase(canvas, &view);
            }
            struct Hit
            {
                SceneObject* object;
                int depth;
            };
            std::vector<Hit> hits;
            int depth = 0;
            WalkCanvas(canvas, base,
                       [&](const WalkItem& item)
                       {
                           // Counted before any test, so depth is the item's place in the walk
                           // whatever else is hit: if the third item alone is hit, its depth is 3.
                           ++depth;
                           if (!item.blocksRaycasts)
                               return;
                           if (item.clip)
                           {
                               const auto& c = *item.clip;
                               // The near edges belong to the clip and the far ones do not: x 100
                               // with width 50 accepts 100 up to, but not including, 150.
                               if (point.x < c.x || point.y < c.y || point.x >= c.x + c.width ||
                                   point.y >= c.y + c.height)
                                   return;
                           }
                           // The point is taken into the item's own space, so a rotated or scaled
                           // item is tested against its plain rectangle. A transform without an
                           // inverse, such as one with zero scale, cannot be hit.
                           const auto inverse = Invert(item.toScreen);
                           if (!inverse)
                               return;
                           const Render::PointF local = inverse->Apply(point);
                           const Vector2 localPoint{local.x, local.y};
                           if (!item.rect.Contains(localPoint))
                               return;
                           for (size_t index = 0; index < item.object->ComponentCount(); ++index)
                           {
                               Component* component = item.object->GetComponentAt(index);
                               if ((ComponentKind::Of(component) & ComponentKind::Graphic) == 0)
                                   continue;
                               auto* graphic = static_cast<Graphic*>(component);
                               if (graphic != nullptr && graphic->IsActiveAndEnabled() && graphic->RaycastTarget() &&
                                   graphic->IsRaycastLocationValid(localPoint))
                               {
                                   // One hit stands for the whole object, so its remaining
                                   // graphics are not asked.
                                   hits.push_back({item.object, depth});
                                   return;
                               }
                           }
                       });
            // Items were gathered in walking order, which is also the drawing order; reversed,
            // depths 2, 5, 7 are reported as 7, 5, 2, the topmost first.
            for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit)
            {
                Input::RaycastResult result;
                result.object = hit->object;
                result.module = this;
                result.sortingOrder = canvas.SortingOrder();
                result.depth = hit->depth;
                result.screenPosition = eventData.position;
                results.push_back(result);
            }
        }
    }
} // namespace Engine::UI
