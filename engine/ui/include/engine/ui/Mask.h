#pragma once

#include "engine/core/Component.h"

namespace Engine::UI
{
    // Clips the elements below its object to its rectangle (as it appears on the screen,
    // its bounding box when turned). The graphic on the mask's own object is drawn only
    // when ShowMaskGraphic is set.
    class Mask : public Behaviour<Mask>
    {
    public:
        bool ShowMaskGraphic() const { return m_ShowMaskGraphic; }
        void SetShowMaskGraphic(bool show) { m_ShowMaskGraphic = show; }

    private:
        bool m_ShowMaskGraphic = true;
    };

    // Clips the elements below its object to its rectangle; its own graphic is unaffected.
    class RectMask : public Behaviour<RectMask>
    {
    };
} // namespace Engine::UI
