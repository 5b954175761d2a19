#pragma once

#include "game/PlayerInput/InputStateBase.h"

namespace External_Assets::HexCombat::Scripts::Core::PlayerInput
{
    // The resting state that tells the brain the unit's play is over. Every tap is consumed here.
    class UnitTurnFinishedInputState final : public InputStateBase
    {
    public:
        using InputStateBase::InputStateBase;

        void OnStateEnter() override {}
        void OnStateExit() override {}
    };
} // namespace External_Assets::HexCombat::Scripts::Core::PlayerInput
