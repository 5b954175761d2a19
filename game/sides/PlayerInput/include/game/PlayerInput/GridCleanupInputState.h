#pragma once

#include "game/PlayerInput/InputStateBase.h"

namespace External_Assets::HexCombat::Scripts::Core::PlayerInput
{
    // Entered when the input for the unit is over: disables the combat screen's input, takes
    // every mark of the play away and deselects the unit. Every tap is consumed here.
    class GridCleanupInputState final : public InputStateBase
    {
    public:
        using InputStateBase::InputStateBase;

        void OnStateEnter() override;
        void OnStateExit() override {}
    };
} // namespace External_Assets::HexCombat::Scripts::Core::PlayerInput
