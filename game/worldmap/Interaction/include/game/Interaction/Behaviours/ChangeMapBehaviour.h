#pragma once

#include "engine/core/Component.h"

namespace Scripts::Runtime::Interaction::Behaviours
{
    // The behaviour of a portal to other maps. Only its presence is read here: it makes an
    // object a portal.
    class ChangeMapBehaviour : public Engine::Behaviour<ChangeMapBehaviour>
    {
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
