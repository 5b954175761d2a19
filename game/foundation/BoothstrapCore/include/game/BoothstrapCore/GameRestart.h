#pragma once

namespace Scripts::Runtime::Boothstrap
{
    // The process-wide flag of a restart from the settings: set when the start-up scene is
    // loaded again, read by the game state's WasRestarted, cleared when the game starts.
    class GameRestart
    {
    public:
        static void SetRestarted(bool restarted);
        static bool Restarted();
    };
} // namespace Scripts::Runtime::Boothstrap
