#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Korvel::Framework::Core
{
    // The name of a conversation on the message bus, kept only as the deterministic hash of
    // its id. Channels are equal when their hashes are, whatever their class or payload.
    class Channel
    {
    public:
        virtual ~Channel() = default;

        virtual bool Equals(const Channel& other) const { return m_Hash == other.m_Hash; }
        virtual int32_t GetHashCode() const { return m_Hash; }
        // The class name; message channels give their id.
        virtual std::string ToString() const;

        friend bool operator==(const Channel& a, const Channel& b) { return a.Equals(b); }

    protected:
        explicit Channel(std::string_view id);

        int32_t m_Hash;
    };

    // A channel with zero to four payload values of the given types, in argument order.
    // The types fix the callback shape and the values Publish takes; they have no effect
    // on the channel's identity.
    template <typename... Ts>
    requires(sizeof...(Ts) <= 4) class MessageChannel : public Channel
    {
    public:
        explicit MessageChannel(std::string channelName) : Channel(channelName), m_ChannelName(std::move(channelName))
        {
        }

        std::string ToString() const override { return m_ChannelName; }

    private:
        std::string m_ChannelName;
    };
} // namespace Korvel::Framework::Core
