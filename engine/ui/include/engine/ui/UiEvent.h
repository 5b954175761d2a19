#pragma once

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Engine::UI
{
    // The event of an interface control (a button's click, a toggle's change). It holds
    // two kinds of listeners:
    //   - bound listeners: a target component and one of its methods, set up by a
    //     template; they are copied with the control, re-pointed to the copy's objects,
    //     and skipped once their target is destroyed;
    //   - code listeners, added at run time; they are not copied.
    // Invoke runs the bound listeners, then the code listeners, each in the order they
    // were added, over the lists as they were when the call began.
    template <typename... Args> class UiEvent
    {
    public:
        using Listener = Delegate<void(Args...)>;

        template <typename T>
        requires std::is_base_of_v<Component, T>
        void Bind(T* target, void (T::*method)(Args...))
        {
            if (target == nullptr || method == nullptr)
                return;
            m_Bound.push_back(BoundListener{ObjectRef<Component>(target), [method](Component* at, Args... args)
                                            { (static_cast<T*>(at)->*method)(args...); }});
        }
        size_t BoundCount() const { return m_Bound.size(); }
        void ClearBound() { m_Bound.clear(); }

        // Adds a code listener (the same one twice runs twice).
        void AddListener(Listener listener) { m_Code->Add(std::move(listener)); }
        // Removes the last code listener equal to it.
        void RemoveListener(const Listener& listener) { m_Code->Remove(listener); }
        // Removes every code listener; the bound listeners stay.
        void RemoveAllListeners() { m_Code->Clear(); }
        size_t CodeListenerCount() const { return m_Code->Count(); }

        void Invoke(Args... args) const
        {
            const std::vector<BoundListener> bound = m_Bound;
            for (const auto& listener : bound)
                if (Component* target = listener.Target.Get())
                    listener.Call(target, args...);
            m_Code->Invoke(args...);
        }

    private:
        struct BoundListener
        {
            ObjectRef<Component> Target;
            std::function<void(Component*, Args...)> Call;
        };

        std::vector<BoundListener> m_Bound;
        Transient<Event<Args...>> m_Code;
    };
} // namespace Engine::UI
