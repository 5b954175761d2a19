#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"

namespace Scripts::Runtime::TimedEvents
{
    // On the root of an event's graphic template: the image whose sprite the calendar shows for
    // the event.
    class IconLink : public Engine::Behaviour<IconLink>
    {
    public:
        Engine::ObjectRef<Engine::UI::Image> Icon;
    };
} // namespace Scripts::Runtime::TimedEvents
