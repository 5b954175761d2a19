#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "game/Player/GameSession.h"

namespace Scripts::Runtime::Player
{
    // The player's session count, install date, last session end and daily free army heals.
    class IGameSessionService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IGameSessionService, Korvel::Framework::Core::IService);

        // The live record; callers spend FreeRefils on it directly.
        virtual GameSession& Session() = 0;
    };
} // namespace Scripts::Runtime::Player
