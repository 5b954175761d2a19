#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace Engine::UI
{
    enum class ScaleMode
    {
        ConstantPixelSize,
        ScaleWithScreenSize,
    };

    enum class ScreenMatchMode
    {
        // Between matching the width (0) and the height (1), in log space.
        MatchWidthOrHeight,
        // The canvas fits inside the screen.
        Expand,
        // The canvas covers the screen.
        Shrink,
    };

    // Sets the scale factor of the screen-space canvas on its object, before layout,
    // every frame.
    class CanvasScaler : public Behaviour<CanvasScaler>
    {
    public:
        ScaleMode UiScaleMode() const { return m_Mode; }
        void SetUiScaleMode(ScaleMode mode) { m_Mode = mode; }
        float ScaleFactor() const { return m_ScaleFactor; }
        void SetScaleFactor(float factor) { m_ScaleFactor = factor; }
        Vector2 ReferenceResolution() const { return m_ReferenceResolution; }
        void SetReferenceResolution(Vector2 resolution) { m_ReferenceResolution = resolution; }
        ScreenMatchMode GetScreenMatchMode() const { return m_MatchMode; }
        void SetScreenMatchMode(ScreenMatchMode mode) { m_MatchMode = mode; }
        float MatchWidthOrHeight() const { return m_Match; }
        void SetMatchWidthOrHeight(float match) { m_Match = match; }

        // The factor for a screen of that size.
        float ComputeScaleFactor(Vector2 screen) const;
        // Applies the factor to the canvas on the same object.
        void Apply(Vector2 screen);

    private:
        ScaleMode m_Mode = ScaleMode::ConstantPixelSize;
        float m_ScaleFactor = 1;
        Vector2 m_ReferenceResolution{540, 960};
        ScreenMatchMode m_MatchMode = ScreenMatchMode::MatchWidthOrHeight;
        float m_Match = 0;
    };
} // namespace Engine::UI
