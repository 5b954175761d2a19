/*
 * Shows fillAmount either by moving the right anchor of a rectangle or by the fill of an image.
 */
#include "game/Utils/Filler.h"

#include <algorithm>

namespace Scripts::Runtime::Utils
{
    void AnchorFiller::UpdateFill()
    {
        // The rectangle is looked up through the image once and then kept; while the lookup gives
        // null, each call tries again.
        if (m_FillerTransform.Get() == nullptr)
            if (Engine::UI::Image* image = m_FillerImage.Get())
                m_FillerTransform = dynamic_cast<Engine::UI::LayoutRect*>(image->Owner()->GetTransform());
        if (Engine::UI::LayoutRect* rect = m_FillerTransform.Get())
        {
            Engine::Vector2 anchor = rect->AnchorMax();
            anchor.x = fillAmount;
            rect->SetAnchorMax(anchor);
        }
    }

    void RadialFiller::UpdateFill()
    {
        // FillCutout holds the two ends of the visible fill: with 0.1 and 0.9, a fillAmount of
        // 0.25 shows 0.3.
        if (Engine::UI::Image* image = m_FillerImage.Get())
            image->SetFillAmount(FillCutout.x + (FillCutout.y - FillCutout.x) * std::clamp(fillAmount, 0.0f, 1.0f));
    }
} // namespace Scripts::Runtime::Utils
