/*
 * Keeps a list of bodies and, in the fixed-step phase, pairs their solid colliders with the
 * triggers they overlap. Step compares the new pairs with those of the step before and tells both
 * objects of each change, exits first and then entries. The remembered pairs are the only state
 * that carries contact from one step to the next.
 */
#include "engine/world2d/TriggerContacts.h"

#include "engine/core/SceneObject.h"
#include "engine/world2d/Body2D.h"
#include "engine/world2d/Collider2D.h"
#include "engine/world2d/ITriggerContact2D.h"
#include "engine/world2d/Physics2D.h"

#include <algorithm>
#include <stdexcept>

namespace Engine::World2D
{
    namespace
    {
        bool Live(const Collider2D* collider)
        {
            return collider != nullptr && collider->IsActiveAndEnabled();
        }

        // Every component on side's object that implements the interface is told, and it is handed
        // the other collider, not its own.
        void Tell(Collider2D* side, Collider2D& other, bool entered)
        {
            if (side == nullptr || side->Owner() == nullptr)
                return;
            for (ITriggerContact2D* hook : side->Owner()->GetComponents<ITriggerContact2D>())
            {
                if (entered)
                    hook->OnTriggerEnter2D(other);
                else
                    hook->OnTriggerExit2D(other);
            }
        }
    } // namespace

    TriggerContacts::TriggerContacts(Runtime& runtime) : m_Runtime(runtime)
    {
        m_Hook = runtime.AddPhaseHook(FramePhase::FixedSteps, [this] { Step(); });
    }

    TriggerContacts::~TriggerContacts()
    {
        // The hook captures this, so leaving it registered would run Step on a destroyed object.
        m_Runtime.RemovePhaseHook(m_Hook);
    }

    TriggerContacts& TriggerContacts::Current()
    {
        Runtime* runtime = Runtime::Current();
        if (runtime == nullptr)
            throw std::logic_error("2D bodies need a running engine.");
        return runtime->Extension<TriggerContacts>();
    }

    TriggerContacts* TriggerContacts::Find()
    {
        // Gives null without a runtime, where Current throws.
        Runtime* runtime = Runtime::Current();
        return runtime != nullptr ? runtime->FindExtension<TriggerContacts>() : nullptr;
    }

    void TriggerContacts::AddBody(Body2D* body)
    {
        // Adding a body twice has no effect; a second entry would list each of its contacts twice.
        const auto same = [body](const ObjectRef<Body2D>& known) { return known.Get() == body; };
        if (body != nullptr && std::none_of(m_Bodies.begin(), m_Bodies.end(), same))
            m_Bodies.emplace_back(body);
    }

    void TriggerContacts::RemoveBody(Body2D* body)
    {
        // The remembered contacts stay, so the next Step finds them missing and sends the exits.
        std::erase_if(m_Bodies, [body](const ObjectRef<Body2D>& known) { return known.Get() == body; });
    }

    void TriggerContacts::Step()
    {
        std::erase_if(m_Bodies, [](const ObjectRef<Body2D>& body) { return body.Get() == nullptr; });
        std::vector<Contact> now;
        // Without a collider set the new list stays empty, which ends every remembered contact.
        const ColliderSet* set = ColliderSet::Find();
        if (set != nullptr)
        {
            for (const auto& entry : m_Bodies)
            {
                Body2D* body = entry.Get();
                // A disabled body yields no pairs, so its contacts end as if it had moved away.
                if (body == nullptr || !body->IsActiveAndEnabled())
                    continue;
                for (Collider2D* own : body->Owner()->GetComponents<Collider2D>())
                {
                    // Only solid colliders count on the body's side: two triggers never make a
                    // contact.
                    if (!Live(own) || own->IsTrigger())
                        continue;
                    for (Collider2D* trigger : set->Colliders())
                        if (trigger->IsTrigger() && trigger->Owner() != body->Owner() && Live(trigger) &&
                            own->OverlapCollider(*trigger))
                            now.push_back({own, trigger});
                }
            }
        }
        const auto holds = [](const std::vector<Contact>& list, const Contact& contact)
        {
            return std::any_of(list.begin(), list.end(),
                               [&contact](const Contact& c) {
                                   return c.Body.Get() == contact.Body.Get() &&
                                          c.Trigger.Get() == contact.Trigger.Get();
                               });
        };
        const std::vector<Contact> before = std::move(m_Contacts);
        // Stored before any hook runs, and copied because now is still read below. The loop over
        // the bodies is also finished, so a hook may add or remove one without disturbing it.
        m_Contacts = now;
        // If A touched T1 and T2 before and touches T2 and T3 now, this loop reports T1 and the
        // next one T3; T2 is in both lists and stays silent.
        for (const Contact& gone : before)
        {
            Collider2D* own = gone.Body.Get();
            Collider2D* trigger = gone.Trigger.Get();
            // A destroyed collider has no object left to name: its contacts end without a word.
            if (own == nullptr || trigger == nullptr || holds(now, gone))
                continue;
            Tell(trigger, *own, false);
            Tell(own, *trigger, false);
        }
        for (const Contact& fresh : now)
        {
            if (holds(before, fresh))
                continue;
            Collider2D* own = fresh.Body.Get();
            Collider2D* trigger = fresh.Trigger.Get();
            // A hook called earlier in this step may have destroyed either collider.
            if (own == nullptr || trigger == nullptr)
                continue;
            Tell(trigger, *own, true);
            Tell(own, *trigger, true);
        }
    }
} // namespace Engine::World2D
