#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/Delegate.h"
#include "engine/core/Transient.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <vector>

namespace Korvel::Framework::GameEvents::ScriptableObjects
{
    // GameEvent<> is the common base of the event assets; GameEvent<TDerived, T> is an
    // event asset carrying a T, named by its own class TDerived:
    //
    //     class InsufficientCurrencyEvent
    //         : public GameEvent<InsufficientCurrencyEvent, InsuficcientCurencyArgs> {};
    template <typename TDerived = void, typename T = void> class GameEvent;

    template <> class GameEvent<void, void> : public Engine::DataAsset
    {
    protected:
        GameEvent() = default;
        GameEvent(const GameEvent&) = default;
    };

    // Listeners join once (an equal listener, same target and method, is refused) and are
    // called from the most recently added to the first. The list lives with the loaded
    // asset and is never saved or copied.
    template <typename TDerived, typename T> class GameEvent : public GameEvent<>
    {
    public:
        using Listener = Engine::Delegate<void(T)>;

        std::shared_ptr<Engine::DataAsset> Clone() const override
        {
            static_assert(std::is_base_of_v<GameEvent, TDerived>, "TDerived names the event's own class");
            return std::make_shared<TDerived>(static_cast<const TDerived&>(*this));
        }

        void Listen(Listener listener)
        {
            if (!listener)
                return;
            auto& listeners = *_listeners;
            if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end())
                listeners.push_back(std::move(listener));
        }

        void Unlisten(const Listener& listener)
        {
            auto& listeners = *_listeners;
            auto found = std::find(listeners.begin(), listeners.end(), listener);
            if (found != listeners.end())
                listeners.erase(found);
        }

        // The count is read once and the list walked from its end, so a listener that
        // removes itself (or one added after it) while called disturbs nothing, and one
        // added during the raise waits for the next.
        void Invoke(T sender)
        {
            const size_t count = _listeners->size();
            for (size_t index = count; index-- > 0;)
            {
                // Listeners removed below the current one during the walk shorten the list.
                if (index >= _listeners->size())
                    continue;
                const Listener listener = (*_listeners)[index];
                listener(sender);
            }
        }

        size_t ListenerCount() const { return _listeners->size(); }

        friend TDerived& operator+(GameEvent& event, Listener listener)
        {
            event.Listen(std::move(listener));
            return static_cast<TDerived&>(event);
        }

        friend TDerived& operator-(GameEvent& event, const Listener& listener)
        {
            event.Unlisten(listener);
            return static_cast<TDerived&>(event);
        }

        TDerived& operator+=(Listener listener) { return *this + std::move(listener); }
        TDerived& operator-=(const Listener& listener) { return *this - listener; }

    protected:
        GameEvent() = default;
        GameEvent(const GameEvent&) = default;

    private:
        Engine::Transient<std::vector<Listener>> _listeners;
    };
} // namespace Korvel::Framework::GameEvents::ScriptableObjects
