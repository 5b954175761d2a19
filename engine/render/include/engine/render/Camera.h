#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/render/RenderTypes.h"

#include <cstdint>

namespace Engine::Render
{
    class RenderTexture;

    enum class CameraClearFlags
    {
        SolidColor,
        // Keeps what earlier cameras drew.
        Depth,
        Nothing,
    };

    // What a camera shows, as a map from world points to screen points.
    struct CameraView
    {
        Affine2D worldToScreen;
        SizeI pixelSize;
        // World units a screen point stands for (1 / points per unit).
        float unitsPerPixel = 1;
    };

    // An orthographic camera looking down +z from its object's position: its
    // orthographic size is half the height of the screen in world units. Cameras draw
    // by depth (lower first); a culling mask of 0 draws nothing.
    class Camera : public Behaviour<Camera>
    {
    public:
        float OrthographicSize() const { return m_OrthographicSize; }
        void SetOrthographicSize(float size) { m_OrthographicSize = size; }
        bool Orthographic() const { return true; }
        float Depth() const { return m_Depth; }
        void SetDepth(float depth) { m_Depth = depth; }
        // Bit n set: objects on layer n are drawn.
        int32_t CullingMask() const { return m_CullingMask; }
        void SetCullingMask(int32_t mask) { m_CullingMask = mask; }
        CameraClearFlags ClearFlags() const { return m_ClearFlags; }
        void SetClearFlags(CameraClearFlags flags) { m_ClearFlags = flags; }
        Color BackgroundColor() const { return m_BackgroundColor; }
        void SetBackgroundColor(Color color) { m_BackgroundColor = color; }

        // The main camera: the first enabled camera marked main, else the first enabled one.
        static Camera* Main();
        bool IsMain() const { return m_IsMain; }
        void SetIsMain(bool main) { m_IsMain = main; }
        // Enabled cameras by depth (ties in the order they were enabled).
        static std::vector<Camera*> AllCameras();

        int PixelWidth() const;
        int PixelHeight() const;
        CameraView View() const;

        // Screen points (bottom-left origin) with z the distance from the camera.
        Vector3 WorldToScreenPoint(Vector3 world) const;
        Vector3 ScreenToWorldPoint(Vector3 screen) const;
        bool SeesLayer(int layer) const;

        // Draws what this camera shows on the screen (its clear, its world renderers and
        // its camera and world canvases, not the overlay canvases nor other cameras) into
        // the target once, scaled to the target's size; the renderer's current target is
        // left as it was. Also for a camera that is switched off. False (with a warning)
        // when the target is not one of the current pipeline's.
        bool RenderOnce(RenderTexture& target) const;

    protected:
        void OnEnable() override;
        void OnDisable() override;

    private:
        float m_OrthographicSize = 5;
        float m_Depth = 0;
        int32_t m_CullingMask = -1;
        CameraClearFlags m_ClearFlags = CameraClearFlags::SolidColor;
        Color m_BackgroundColor{0.19f, 0.3f, 0.47f, 1};
        bool m_IsMain = false;
    };
} // namespace Engine::Render
