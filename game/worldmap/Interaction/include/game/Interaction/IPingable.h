#pragma once

namespace Scripts::Runtime::Interaction
{
    // Something that can draw the player's attention (a short shake, highlight and sound).
    class IPingable
    {
    public:
        virtual ~IPingable() = default;
        virtual void Ping() = 0;
    };
} // namespace Scripts::Runtime::Interaction
