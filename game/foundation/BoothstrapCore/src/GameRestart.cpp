/*
 * Holds one process-wide restart flag that starts false and keeps the last value set until
 * overwritten.
 */
#include "game/BoothstrapCore/GameRestart.h"

namespace Scripts::Runtime::Boothstrap
{
    namespace
    {
        bool s_Restarted = false;
    }

    void GameRestart::SetRestarted(bool restarted)
    {
        s_Restarted = restarted;
    }

    bool GameRestart::Restarted()
    {
        return s_Restarted;
    }
} // namespace Scripts::Runtime::Boothstrap
