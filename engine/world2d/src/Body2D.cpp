/*
 * Lists a body in the running engine's trigger contacts while it is enabled and unlists it when
 * disabled.
 */
#include "engine/world2d/Body2D.h"

#include "engine/world2d/TriggerContacts.h"

namespace Engine::World2D
{
    void Body2D::OnEnable()
    {
        TriggerContacts::Current().AddBody(this);
    }

    void Body2D::OnDisable()
    {
        if (auto* contacts = TriggerContacts::Find())
            contacts->RemoveBody(this);
    }
} // namespace Engine::World2D
