#pragma once

namespace Scripts::Runtime::Boothstrap
{
    // Turns the game state's debug flag on or off; the developers' console reaches the game
    // state's setter through it, from below the bootstrap.
    class IDebugSwitch
    {
    public:
        virtual ~IDebugSwitch() = default;
        virtual void SetDebug(bool debug) = 0;
    };
} // namespace Scripts::Runtime::Boothstrap
