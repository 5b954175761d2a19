#pragma once

#include "framework/Core/Channel.h"
#include "framework/Core/Signal.h"

#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace Korvel::Framework::Core
{
    // The static publish/subscribe bus. Behind each channel key (the hash of its id) sits
    // one signal, created by the first Subscribe and of the shape of that channel; from then
    // on Subscribe, Unsubscribe and Publish through a channel of another shape or other
    // payload types on that key do nothing, silently, even after ClearAll. Publishing calls
    // the subscribers at once, in the order they subscribed; a value nobody listens to is
    // lost. Main thread only.
    class Messages
    {
    public:
        template <typename... Ts>
        static void Subscribe(const MessageChannel<Ts...>& channel,
                              std::type_identity_t<Engine::Delegate<void(Ts...)>> callback)
        {
            auto& signals = Map();
            auto& entry = signals[channel.GetHashCode()];
            if (entry == nullptr)
                entry = std::make_unique<Signal<Ts...>>();
            if (auto* signal = Matching<Ts...>(entry.get()))
                signal->AddListener(std::move(callback));
        }

        template <typename... Ts>
        static void Unsubscribe(const MessageChannel<Ts...>& channel,
                                const std::type_identity_t<Engine::Delegate<void(Ts...)>>& callback)
        {
            if (auto* signal = Find<Ts...>(channel))
                signal->RemoveListener(callback);
        }

        template <typename... Ts>
        static void Publish(const MessageChannel<Ts...>& channel, std::type_identity_t<Ts>... values)
        {
            if (auto* signal = Find<Ts...>(channel))
                signal->Dispatch(values...);
        }

        // Removes every listener of every signal; the signals, and so the shape fixed for
        // each key, stay.
        static void ClearAll();

        // Drops every signal, as at program start; for test fixtures (never from a callback).
        static void Reset();

    private:
        static std::unordered_map<int32_t, std::unique_ptr<BaseSignal>>& Map();

        template <typename... Ts> static Signal<Ts...>* Matching(BaseSignal* signal)
        {
            if (signal == nullptr || typeid(*signal) != typeid(Signal<Ts...>))
                return nullptr;
            return static_cast<Signal<Ts...>*>(signal);
        }

        template <typename... Ts> static Signal<Ts...>* Find(const MessageChannel<Ts...>& channel)
        {
            auto& signals = Map();
            const auto found = signals.find(channel.GetHashCode());
            return found != signals.end() ? Matching<Ts...>(found->second.get()) : nullptr;
        }
    };
} // namespace Korvel::Framework::Core
