#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/Camera.h"

namespace Engine::UI
{
    enum class RenderMode
    {
        // Over everything, in screen points (the root covers the screen).
        ScreenSpaceOverlay,
        // In front of its camera, drawn with that camera's pass, covering the screen.
        ScreenSpaceCamera,
        // A rectangle in the world, seen through the cameras.
        WorldSpace,
    };

    // The root of a tree of interface elements. Its elements draw in hierarchy pre-order
    // (the sibling index is the drawing order); canvases draw by sort order. A canvas
    // below another one belongs to it unless it overrides the sorting.
    class Canvas : public Behaviour<Canvas>
    {
    public:
        RenderMode GetRenderMode() const { return m_RenderMode; }
        void SetRenderMode(RenderMode mode) { m_RenderMode = mode; }
        int SortingOrder() const { return m_SortingOrder; }
        void SetSortingOrder(int order) { m_SortingOrder = order; }
        int SortingLayer() const { return m_SortingLayer; }
        void SetSortingLayer(int layer) { m_SortingLayer = layer; }
        bool OverrideSorting() const { return m_OverrideSorting; }
        void SetOverrideSorting(bool override) { m_OverrideSorting = override; }
        Render::Camera* WorldCamera() const { return m_WorldCamera.Get(); }
        void SetWorldCamera(Render::Camera* camera) { m_WorldCamera = camera; }
        float PlaneDistance() const { return m_PlaneDistance; }
        void SetPlaneDistance(float distance) { m_PlaneDistance = distance; }
        // Canvas units to screen points for the screen-space modes (a canvas scaler sets it).
        float ScaleFactor() const { return m_ScaleFactor; }
        void SetScaleFactor(float factor);
        float ReferencePixelsPerUnit() const { return m_ReferencePixelsPerUnit; }
        void SetReferencePixelsPerUnit(float ppu) { m_ReferencePixelsPerUnit = ppu > 0 ? ppu : 100.0f; }

        // Drawn as a canvas of its own (a root, or a nested canvas that overrides sorting).
        bool IsRootCanvas() const;
        Canvas* RootCanvas() const;

        // Lays out every canvas now (layout otherwise runs at the render phase).
        static void ForceUpdateCanvases();

    protected:
        // A canvas's object is a layout rectangle (one is added when it is not).
        void Awake() override;
        void OnEnable() override;
        void OnDisable() override;

    private:
        RenderMode m_RenderMode = RenderMode::ScreenSpaceOverlay;
        int m_SortingOrder = 0;
        int m_SortingLayer = 0;
        bool m_OverrideSorting = false;
        ObjectRef<Render::Camera> m_WorldCamera;
        float m_PlaneDistance = 100;
        float m_ScaleFactor = 1;
        float m_ReferencePixelsPerUnit = 100;
    };
} // namespace Engine::UI
