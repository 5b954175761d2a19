#pragma once

#include "framework/Core/Messages.h"

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Korvel::Framework::Core
{
    // The subscriptions of one subscriber on the message bus, held by it: they end at Stop or
    // when the holder is destroyed, whichever comes first, so a message published after the
    // subscriber is gone never reaches it. A component holds them as Engine::Transient, so a
    // copy of it starts with none.
    class MessageSubscriptions
    {
    public:
        MessageSubscriptions() = default;
        MessageSubscriptions(const MessageSubscriptions&) = delete;
        MessageSubscriptions& operator=(const MessageSubscriptions&) = delete;
        MessageSubscriptions(MessageSubscriptions&& other) noexcept : m_Stops(std::exchange(other.m_Stops, {})) {}
        MessageSubscriptions& operator=(MessageSubscriptions&& other) noexcept
        {
            if (this != &other)
            {
                Stop();
                m_Stops = std::exchange(other.m_Stops, {});
            }
            return *this;
        }
        ~MessageSubscriptions() { Stop(); }

        bool Active() const { return !m_Stops.empty(); }

        template <typename... Ts>
        void Add(const MessageChannel<Ts...>& channel, std::type_identity_t<Engine::Delegate<void(Ts...)>> handler)
        {
            Messages::Subscribe(channel, handler);
            m_Stops.emplace_back([channel, handler] { Messages::Unsubscribe(channel, handler); });
        }

        void Stop()
        {
            // Taken first: an unsubscribe never walks a list that is being emptied.
            std::vector<std::function<void()>> stops = std::move(m_Stops);
            m_Stops.clear();
            for (auto& stop : stops)
                stop();
        }

    private:
        std::vector<std::function<void()>> m_Stops;
    };
} // namespace Korvel::Framework::Core
