#pragma once

#include "engine/core/Component.h"

#include <cstdint>

// What a component is for the toolkit's per-frame walks, found once per class: a cast per
// component per frame is what the walks would otherwise spend their time on.
namespace Engine::UI::ComponentKind
{
    enum : uint32_t
    {
        Graphic = 1u << 0,
        Mask = 1u << 1,
        RectMask = 1u << 2,
        AlphaGroup = 1u << 3,
        Canvas = 1u << 4,
        LayoutElement = 1u << 5,    // implements ILayoutElement
        LayoutController = 1u << 6, // implements ILayoutController
        SelfController = 1u << 7,   // implements ILayoutSelfController
        LayoutOverride = 1u << 8,   // the LayoutElement component
    };

    uint32_t Of(const Component* component);
} // namespace Engine::UI::ComponentKind
