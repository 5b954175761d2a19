#pragma once

#include "game/Combat/IPlayerBrain.h"

namespace Scripts::Testing
{
    // A brain that ends every turn at once and can always be stopped; it keeps the side it was
    // given.
    class IdleBrain final : public External_Assets::HexCombat::Scripts::Core::IPlayerBrain
    {
    public:
        int Number = -1;

        void OnUpdate() override {}
        bool CanBeStopped() const override { return true; }
        void SetPlayer(int playerNumber) override { Number = playerNumber; }
        void InitializeBattle(External_Assets::HexCombat::Scripts::Core::BattleContext&) override {}
        Engine::Task<void> PlayAsync(External_Assets::HexCombat::Scripts::Core::BattleContext&,
                                     Engine::CancellationToken) override
        {
            co_return;
        }
        void DeInitializeBattle(External_Assets::HexCombat::Scripts::Core::BattleContext&) override {}
    };
} // namespace Scripts::Testing
