#pragma once

#include "game/Interaction/InteractionResult.h"

#include <memory>

namespace External_Assets::HexCombat::Scripts::Core
{
    class BattleResult;
}

namespace Scripts::Runtime::Interaction
{
    // A map battle's outcome. Whether the player won is read from the battle's statistics by the
    // step that fought it.
    class BattleInteractionResult final : public InteractionResult
    {
    public:
        BattleInteractionResult(std::shared_ptr<External_Assets::HexCombat::Scripts::Core::BattleResult> result,
                                bool battleWon)
            : Result(std::move(result)), m_BattleWon(battleWon)
        {
        }

        bool BattleWon() const { return m_BattleWon; }

        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::BattleResult> Result;

    private:
        bool m_BattleWon;
    };
} // namespace Scripts::Runtime::Interaction
