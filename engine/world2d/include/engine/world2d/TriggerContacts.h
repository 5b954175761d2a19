#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/runtime/Runtime.h"

#include <vector>

namespace Engine::World2D
{
    class Body2D;
    class Collider2D;

    // The trigger contacts of a runtime (a runtime extension, made when the first body is
    // enabled): at each fixed step, the pairs of a body's collider and a trigger collider that
    // overlap are compared with the step before, and the hooks of both objects are told of
    // each new pair (enter) and each pair gone (exit). A collider disabled while touching
    // ends its contacts with an exit; one destroyed ends them silently.
    class TriggerContacts
    {
    public:
        explicit TriggerContacts(Runtime& runtime);
        ~TriggerContacts();
        TriggerContacts(const TriggerContacts&) = delete;
        TriggerContacts& operator=(const TriggerContacts&) = delete;

        static TriggerContacts& Current();
        static TriggerContacts* Find();

        void AddBody(Body2D* body);
        void RemoveBody(Body2D* body);
        // One pass, as the fixed step runs it.
        void Step();

    private:
        struct Contact
        {
            ObjectRef<Collider2D> Body;
            ObjectRef<Collider2D> Trigger;
        };

        Runtime& m_Runtime;
        Runtime::HookId m_Hook = 0;
        std::vector<ObjectRef<Body2D>> m_Bodies;
        std::vector<Contact> m_Contacts;
    };
} // namespace Engine::World2D
