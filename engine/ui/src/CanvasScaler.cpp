/*
 * Works out how much a canvas is enlarged for a given screen size and writes the factor to the
 * Canvas on the same object. Apply must be called again with the new size when the screen changes.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/core/MathCs.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI
{
    float CanvasScaler::ComputeScaleFactor(Vector2 screen) const
    {
        if (m_Mode == ScaleMode::ConstantPixelSize)
            return m_ScaleFactor;
        // The ratios below divide by the reference size and take logarithms, so sizes must be
        // above zero.
        if (m_ReferenceResolution.x <= 0 || m_ReferenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
            return 1;
        const float byWidth = screen.x / m_ReferenceResolution.x;
        const float byHeight = screen.y / m_ReferenceResolution.y;
        switch (m_MatchMode)
        {
        // For a 1600x600 screen and an 800x600 reference the ratios are 2 and 1: Expand gives 1,
        // Shrink 2.
        case ScreenMatchMode::Expand:
            return std::min(byWidth, byHeight);
        case ScreenMatchMode::Shrink:
            return std::max(byWidth, byHeight);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
        }
        // Between the two in log space, so 0.5 of a screen twice as wide and half as high is 1.
        const float weighted = MathCs::Lerp(std::log2(byWidth), std::log2(byHeight), m_Match);
        // With those ratios the logarithms are 1 and 0, so a match of 0.5 gives 2^0.5, about 1.41.
        return std::pow(2.0f, weighted);
    }

    void CanvasScaler::Apply(Vector2 screen)
    {
        if (Owner() == nullptr)
            return;
        if (auto* canvas = Owner()->GetComponent<Canvas>())
            canvas->SetScaleFactor(ComputeScaleFactor(screen));
    }
} // namespace Engine::UI
