#pragma once

#include "engine/bt/Graph.h"
#include "game/AI/Brains/AiBrainSetup.h"

namespace Engine::Bt
{
    class GraphInstance;
}

namespace Scripts::AI::NodeTree
{
    class TestableBehaviourTreeOwner;

    // Designer asset of a side played by a behaviour graph: the graph, its tuning values
    // and the sub-trees that replace the graph's own.
    class NodeTreeAiBrainSetup : public Engine::DataAssetOf<NodeTreeAiBrainSetup, Brains::AiBrainSetup>
    {
    public:
        Engine::Bt::GraphRef Tree;
        float WaitChance = 0.0f;
        float CastChance = 0.0f;
        Engine::Bt::GraphRef WaitTreeOverride;
        Engine::Bt::GraphRef CastingStrategyOverride;
        Engine::Bt::GraphRef AttackStrategyOverride;
        Engine::Bt::GraphRef MovementStrategyOverride;

        // A new TavrelBehaviourBrain on every call; the set-up keeps none.
        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IPlayerBrain> GetAIBrain(
            Scripts::Runtime::Boothstrap::IZelvanGameContext& context) override;
        // The chances, then the overrides that are set.
        virtual void SetupBlackboard(Engine::Bt::GraphInstance& treeInstance);
        // For set-ups that tune the agent.
        virtual void SetupAgent(TestableBehaviourTreeOwner& agent);
    };
} // namespace Scripts::AI::NodeTree
