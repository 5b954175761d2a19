#pragma once

// The blackboard variables the graph brain, its set-up and the graph tasks share.
namespace Scripts::AI::NodeTree::BlackboardConstants
{
    // BattleContext* — set once per battle.
    inline constexpr const char* BattleContext = "battleContext";
    // IZelvanGameContext* — set once per battle.
    inline constexpr const char* GameContext = "context";
    // Engine::CancellationToken — the current unit turn's.
    inline constexpr const char* CancelToken = "ct";
    inline constexpr const char* WaitChance = "waitChance";
    inline constexpr const char* CastChance = "castChance";
    // Sub-trees (graphs) the set-up may replace.
    inline constexpr const char* WaitingStrategy = "waitTree";
    inline constexpr const char* CastingStrategy = "castingTree";
    inline constexpr const char* AttackingStrategy = "attackingTree";
    inline constexpr const char* MovingStrategy = "movingTree";
} // namespace Scripts::AI::NodeTree::BlackboardConstants
