#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/runtime/Runtime.h"

#include <functional>
#include <vector>

namespace Engine::Render
{
    // One thing a camera draws, with the keys it is sorted by: sorting layer, then order
    // in the layer, then distance (farther first), then the order it was collected in.
    struct CameraDrawable
    {
        int sortingLayer = 0;
        int sortingOrder = 0;
        float distance = 0;
        std::function<void(Painter&, const CameraView&)> draw;
    };

    // A world renderer: collected by the cameras that see its object's layer.
    class IWorldRenderer
    {
    public:
        virtual ~IWorldRenderer() = default;
        virtual const SceneObject* RendererObject() const = 0;
        virtual void Collect(const Camera& camera, std::vector<CameraDrawable>& out) = 0;
    };

    // Things drawn through cameras that are not world renderers (the camera-space and
    // world-space canvases).
    class ICameraDrawableSource
    {
    public:
        virtual ~ICameraDrawableSource() = default;
        virtual void Collect(const Camera& camera, std::vector<CameraDrawable>& out) = 0;
    };

    // The cameras and world renderers of a runtime (a runtime extension), and the drawing
    // of one frame through them.
    class SceneRenderer
    {
    public:
        explicit SceneRenderer(Runtime& runtime);

        static SceneRenderer& Current();
        static SceneRenderer* Find();

        void AddCamera(Camera* camera);
        void RemoveCamera(Camera* camera);
        std::vector<Camera*> Cameras() const;

        void AddRenderer(IWorldRenderer* renderer);
        void RemoveRenderer(IWorldRenderer* renderer);
        void AddSource(ICameraDrawableSource* source);
        void RemoveSource(ICameraDrawableSource* source);

        // Every enabled camera by depth: its clear, then its drawables in order.
        void DrawCameras(Painter& painter);
        // One camera's clear and drawables into the renderer's current target.
        void DrawCamera(const Camera& camera, Painter& painter);

    private:
        std::vector<Camera*> m_Cameras;
        std::vector<IWorldRenderer*> m_Renderers;
        std::vector<ICameraDrawableSource*> m_Sources;
        std::vector<CameraDrawable> m_Drawables;
    };
} // namespace Engine::Render
