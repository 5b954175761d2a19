#pragma once

#include "engine/anim/AnimationEvent.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
    class SceneObject;

    // What the functions named by animation events are bound to: a table per class,
    // filled once, from event names to member functions.
    //
    //     class ChestView : public Engine::Behaviour<ChestView>,
    //                       public Engine::ReceivesAnimationEvents<ChestView>
    //     {
    //     public:
    //         static void DescribeAnimationEvents(Engine::AnimationEvents<ChestView>& events)
    //         {
    //             events.Receive("OnCardShow", &ChestView::OnCardShow);
    //         }
    //         void OnCardShow();
    //     };
    //
    // A name may be bound to several functions that take different arguments (overloads
    // are picked with a static_cast). An event calls the one that takes its kind of
    // argument; failing that, the one that takes the whole event; failing that, the one
    // that takes nothing.
    template <typename T> class AnimationEvents
    {
    public:
        AnimationEvents& Receive(std::string name, void (T::*method)())
        {
            return Add(std::move(name), Slot::Nothing, Entry{.None = method});
        }
        AnimationEvents& Receive(std::string name, void (T::*method)(int32_t))
        {
            return Add(std::move(name), Slot::Int, Entry{.Int = method});
        }
        AnimationEvents& Receive(std::string name, void (T::*method)(float))
        {
            return Add(std::move(name), Slot::Float, Entry{.Float = method});
        }
        AnimationEvents& Receive(std::string name, void (T::*method)(const std::string&))
        {
            return Add(std::move(name), Slot::String, Entry{.String = method});
        }
        AnimationEvents& Receive(std::string name, void (T::*method)(const AnimationEvent&))
        {
            return Add(std::move(name), Slot::Record, Entry{.Record = method});
        }

        // Calls the bound function on `target`; false when the name has none.
        bool Dispatch(T& target, const AnimationEvent& event) const
        {
            const Binding* chosen = nullptr;
            const Slot preferred = Preferred(event.Argument);
            for (const Slot slot : {preferred, Slot::Record, Slot::Nothing})
            {
                for (const auto& binding : m_Bindings)
                    if (binding.Kind == slot && binding.Name == event.FunctionName)
                    {
                        chosen = &binding;
                        break;
                    }
                if (chosen != nullptr)
                    break;
            }
            if (chosen == nullptr)
                return false;
            switch (chosen->Kind)
            {
            case Slot::Nothing:
                (target.*(chosen->Method.None))();
                break;
            case Slot::Int:
                (target.*(chosen->Method.Int))(event.IntParameter);
                break;
            case Slot::Float:
                (target.*(chosen->Method.Float))(event.FloatParameter);
                break;
            case Slot::String:
                (target.*(chosen->Method.String))(event.StringParameter);
                break;
            case Slot::Record:
                (target.*(chosen->Method.Record))(event);
                break;
            }
            return true;
        }

        bool Has(std::string_view name) const
        {
            for (const auto& binding : m_Bindings)
                if (binding.Name == name)
                    return true;
            return false;
        }

    private:
        enum class Slot
        {
            Nothing,
            Int,
            Float,
            String,
            Record,
        };

        union Entry
        {
            void (T::*None)();
            void (T::*Int)(int32_t);
            void (T::*Float)(float);
            void (T::*String)(const std::string&);
            void (T::*Record)(const AnimationEvent&);
        };

        struct Binding
        {
            std::string Name;
            Slot Kind;
            Entry Method;
        };

        static Slot Preferred(AnimationEvent::ArgumentKind kind)
        {
            switch (kind)
            {
            case AnimationEvent::ArgumentKind::Int:
                return Slot::Int;
            case AnimationEvent::ArgumentKind::Float:
                return Slot::Float;
            case AnimationEvent::ArgumentKind::String:
                return Slot::String;
            case AnimationEvent::ArgumentKind::None:
                break;
            }
            return Slot::Record;
        }

        AnimationEvents& Add(std::string name, Slot kind, Entry method)
        {
            for (auto& binding : m_Bindings)
                if (binding.Kind == kind && binding.Name == name)
                {
                    binding.Method = method;
                    return *this;
                }
            m_Bindings.push_back(Binding{std::move(name), kind, method});
            return *this;
        }

        std::vector<Binding> m_Bindings;
    };

    // A component that takes animation events (see ReceivesAnimationEvents).
    class AnimationEventReceiver
    {
    public:
        virtual ~AnimationEventReceiver() = default;
        // Runs the function bound to the event's name; false when there is none.
        virtual bool ReceiveAnimationEvent(const AnimationEvent& event) = 0;
    };

    // Builds the class's table once, from its static DescribeAnimationEvents.
    template <typename T> class ReceivesAnimationEvents : public AnimationEventReceiver
    {
    public:
        bool ReceiveAnimationEvent(const AnimationEvent& event) override
        {
            return Table().Dispatch(static_cast<T&>(*this), event);
        }

        static const AnimationEvents<T>& Table()
        {
            static const AnimationEvents<T> table = []
            {
                AnimationEvents<T> events;
                T::DescribeAnimationEvents(events);
                return events;
            }();
            return table;
        }
    };

    // Sends the event to every component of the object that has a function bound to its
    // name, in component order; returns how many ran it.
    size_t SendAnimationEvent(SceneObject& object, const AnimationEvent& event);
} // namespace Engine
