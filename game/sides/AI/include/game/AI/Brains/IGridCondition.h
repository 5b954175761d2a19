#pragma once

namespace External_Assets::HexCombat::Scripts::Core
{
    class BattleContext;
}

namespace Scripts::AI::Brains
{
    // A yes/no question about the battle from the playing unit's point of view.
    class IGridCondition
    {
    public:
        virtual ~IGridCondition() = default;
        virtual bool Evaluate(External_Assets::HexCombat::Scripts::Core::BattleContext& battleContext) = 0;
    };
} // namespace Scripts::AI::Brains
