#pragma once

namespace Scripts::Runtime::Boothstrap
{
    class IZelvanGameContext;

    // The game context while the game runs, for views made outside the normal initialization
    // (an offer view placed from its asset); null before start-up and after the context is gone.
    class RunningGameContext
    {
    public:
        static IZelvanGameContext* Get();
        // The context itself sets and clears it.
        static void Set(IZelvanGameContext* context);
    };
} // namespace Scripts::Runtime::Boothstrap
