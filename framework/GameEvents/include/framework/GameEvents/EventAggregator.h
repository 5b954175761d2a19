/*
 * Defines the storage for event handlers and propagation flags, kept per event type behind two
 * service interfaces. Handler lists for different event types share one map through a common
 * polymorphic base. Callers get read-only views of the maps, while derived classes can change
 * them.
 */
#pragma once

#include "framework/Core/IService.h"

#include <cstdint>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/TypeInfo.h"

// The event aggregator's data structures. It offers no operations yet; the installer
// creates one and registers it with the service container.
namespace Korvel::Framework::GameEvents::EventAggregator
{
    // The smaller number is the higher priority, so an ascending sort puts High before Normal.
    enum class HandlerPriority
    {
        High = 0,
        Normal = 1,
    };

    namespace detail
    {
        template <typename T> struct HandlerOf
        {
            using Type = Engine::Delegate<void(T evt)>;
        };
        // A parameter of type void cannot be formed from a template argument, so the handler
        // without an event needs its own specialisation.
        template <> struct HandlerOf<void>
        {
            using Type = Engine::Delegate<void()>;
        };
    } // namespace detail

    // EventHandler<T> takes one event value; EventHandler<> takes nothing.
    template <typename T = void> using EventHandler = typename detail::HandlerOf<T>::Type;

    // Marks the event types.
    class IEvent
    {
    public:
        virtual ~IEvent() = default;
    };

    class IEventAggregator : public Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IEventAggregator, Core::IService);

        ~IEventAggregator() override = default;
    };

    class IEventAggregatorService : public virtual IEventAggregator
    {
    public:
        ENGINE_DECLARE_BASES(IEventAggregatorService, IEventAggregator);

        ~IEventAggregatorService() override = default;
    };

    class EventAggregator : public virtual IEventAggregator
    {
    public:
        ENGINE_DECLARE_BASES(EventAggregator, IEventAggregator);

        // Hides the event type, so that Handlers<T> for any T can be held by the same pointer
        // type.
        class IHandlers
        {
        public:
            virtual ~IHandlers() = default;
        };

        template <typename T> class HandlerSettings
        {
        };

        template <typename T> class Handlers : public IHandlers
        {
        public:
            std::vector<HandlerSettings<T>> Items;
        };

        struct EventPropagation
        {
            bool Stopped = false;
            bool StoppedImmedialy = false;
        };

        EventAggregator() = default;

        const auto& HandlersDictionary() const { return handlersDictionary; }
        const auto& PropagationFlags() const { return propagationFlags; }

    protected:
        // Keyed by event type, then by a number whose entries are walked in ascending order.
        std::map<std::type_index, std::map<int32_t, std::shared_ptr<IHandlers>>> handlersDictionary;
        std::map<std::type_index, EventPropagation> propagationFlags;
    };

    // Both bases inherit IEventAggregator virtually, so the object holds one such part and
    // converts to Core::IService without ambiguity.
    class EventAggregatorService : public EventAggregator, public IEventAggregatorService
    {
    public:
        ENGINE_DECLARE_BASES(EventAggregatorService, EventAggregator, IEventAggregatorService);
    };
} // namespace Korvel::Framework::GameEvents::EventAggregator
