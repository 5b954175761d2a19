#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"

namespace Korvel::Framework::Scrolling::InfinityScroller
{
    // An extra row standing before the item Index; it takes one item length on the axis.
    struct ScrollerItemSkip
    {
        int Index = 0;
        Engine::ObjectRef<Engine::SceneObject> Object;
    };
} // namespace Korvel::Framework::Scrolling::InfinityScroller
