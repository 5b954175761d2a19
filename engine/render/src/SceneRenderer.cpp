/*
 * Keeps the registered cameras, world renderers and drawable sources, and draws the scene once per
 * usable camera, lowest depth first. DrawCameras passes each live, enabled camera to DrawCamera,
 * which clears if the camera asks for it, gathers drawables into m_Drawables, sorts them and runs
 * their draw callbacks with that camera's view. The lists hold raw pointers that are not deleted
 * here, so an object has to be removed before it dies.
 */
#include "engine/render/SceneRenderer.h"

#include "engine/core/SceneObject.h"

#include <algorithm>
#include <stdexcept>

namespace Engine::Render
{
    SceneRenderer::SceneRenderer(Runtime&) {}

    // Throws when no engine is running, whereas Find answers null in that case.
    SceneRenderer& SceneRenderer::Current()
    {
        Runtime* runtime = Runtime::Current();
        if (runtime == nullptr)
            throw std::logic_error("Cameras and renderers need a running engine.");
        return runtime->Extension<SceneRenderer>();
    }

    SceneRenderer* SceneRenderer::Find()
    {
        Runtime* runtime = Runtime::Current();
        return runtime != nullptr ? runtime->FindExtension<SceneRenderer>() : nullptr;
    }

    namespace
    {
        // Null and repeated items are ignored, so a single removal undoes any number of adds.
        template <typename T> void AddOnce(std::vector<T*>& list, T* item)
        {
            if (item != nullptr && std::find(list.begin(), list.end(), item) == list.end())
                list.push_back(item);
        }

        template <typename T> void RemoveFrom(std::vector<T*>& list, T* item)
        {
            list.erase(std::remove(list.begin(), list.end(), item), list.end());
        }
    } // namespace

    void SceneRenderer::AddCamera(Camera* camera)
    {
        AddOnce(m_Cameras, camera);
    }
    void SceneRenderer::RemoveCamera(Camera* camera)
    {
        RemoveFrom(m_Cameras, camera);
    }
    void SceneRenderer::AddRenderer(IWorldRenderer* renderer)
    {
        AddOnce(m_Renderers, renderer);
    }
    void SceneRenderer::RemoveRenderer(IWorldRenderer* renderer)
    {
        RemoveFrom(m_Renderers, renderer);
    }
    void SceneRenderer::AddSource(ICameraDrawableSource* source)
    {
        AddOnce(m_Sources, source);
    }
    void SceneRenderer::RemoveSource(ICameraDrawableSource* source)
    {
        RemoveFrom(m_Sources, source);
    }

    // Returns a sorted copy, so lists changed during drawing do not disturb a loop over it.
    // Cameras of equal depth keep the order they were added in.
    std::vector<Camera*> SceneRenderer::Cameras() const
    {
        std::vector<Camera*> cameras = m_Cameras;
        std::stable_sort(cameras.begin(), cameras.end(),
                         [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
        return cameras;
    }

    void SceneRenderer::DrawCameras(Painter& painter)
    {
        for (Camera* camera : Cameras())
            if (!camera->IsDestroyed() && camera->IsActiveAndEnabled())
                DrawCamera(*camera, painter);
    }

    void SceneRenderer::DrawCamera(const Camera& camera, Painter& painter)
    {
        painter.Flush();
        if (camera.ClearFlags() == CameraClearFlags::SolidColor)
        {
            const Color c = camera.BackgroundColor();
            // The clear colour is written with alpha 1, whatever alpha the background colour has.
            painter.Renderer().Clear(ToRgba32(c.r, c.g, c.b, 1));
        }
        // Tested after the clear, so a camera that sees no layers still clears its background.
        if (camera.CullingMask() == 0)
            return;
        m_Drawables.clear();
        // A renderer may go away while collecting; walk copies.
        const auto renderers = m_Renderers;
        for (IWorldRenderer* renderer : renderers)
        {
            const SceneObject* object = renderer->RendererObject();
            if (object != nullptr && camera.SeesLayer(object->Layer()))
                renderer->Collect(camera, m_Drawables);
        }
        const auto sources = m_Sources;
        // Sources get no layer test here, unlike the renderers above.
        for (ICameraDrawableSource* source : sources)
            source->Collect(camera, m_Drawables);
        // Layer 0 with order 5 comes before layer 1 with order 0. Within one layer and order,
        // distance 10 is drawn before distance 3, so nearer items paint over farther ones. Full
        // ties keep collection order, renderers before sources.
        std::stable_sort(m_Drawables.begin(), m_Drawables.end(),
                         [](const CameraDrawable& a, const CameraDrawable& b)
                         {
                             if (a.sortingLayer != b.sortingLayer)
                                 return a.sortingLayer < b.sortingLayer;
                             if (a.sortingOrder != b.sortingOrder)
                                 return a.sortingOrder < b.sortingOrder;
                             return a.distance > b.distance;
                         });
        const CameraView view = camera.View();
        // A drawable may render a camera itself; the list is set aside while it is walked.
        std::vector<CameraDrawable> drawables;
        drawables.swap(m_Drawables);
        for (const auto& drawable : drawables)
            drawable.draw(painter, view);
        // Emptied and swapped back so that the next camera reuses the allocated buffer.
        drawables.clear();
        m_Drawables.swap(drawables);
        painter.Flush();
    }
} // namespace Engine::Render
