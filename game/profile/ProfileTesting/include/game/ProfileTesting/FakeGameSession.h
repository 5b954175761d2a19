#pragma once

#include "game/Player/IGameSessionService.h"

namespace Scripts::Testing
{
    // A session record the test sets directly; never saved.
    class FakeGameSession final : public Scripts::Runtime::Player::IGameSessionService
    {
    public:
        ENGINE_DECLARE_BASES(FakeGameSession, IGameSessionService);

        Scripts::Runtime::Player::GameSession Record;

        Scripts::Runtime::Player::GameSession& Session() override { return Record; }
    };
} // namespace Scripts::Testing
