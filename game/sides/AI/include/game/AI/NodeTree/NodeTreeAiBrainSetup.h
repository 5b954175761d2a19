#pragma once

#include "engine/bt/GraphLink.h"
#include "engine/reflect/Describe.h"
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
        Engine::Bt::GraphLink Tree;
        float WaitChance = 0.0f;
        float CastChance = 0.0f;
        Engine::Bt::GraphLink WaitTreeOverride;
        Engine::Bt::GraphLink CastingStrategyOverride;
        Engine::Bt::GraphLink AttackStrategyOverride;
        Engine::Bt::GraphLink MovementStrategyOverride;

        // A new TavrelBehaviourBrain on every call; the set-up keeps none.
        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IPlayerBrain> GetAIBrain(
            Scripts::Runtime::Boothstrap::IZelvanGameContext& context) override;
        // The chances, then the overrides that are set.
        virtual void SetupBlackboard(Engine::Bt::GraphInstance& treeInstance);
        // For set-ups that tune the agent.
        virtual void SetupAgent(TestableBehaviourTreeOwner& agent);
    };

    // Lets content files name "NodeTreeAiBrainSetup" (again after a registry reset), with the
    // graph kinds its graphs need; cheap when they are filed.
    void RegisterNodeTreeAiBrainSetup();
} // namespace Scripts::AI::NodeTree

template <> constexpr auto Engine::Reflect::Describe<Scripts::AI::NodeTree::NodeTreeAiBrainSetup>()
{
    using T = Scripts::AI::NodeTree::NodeTreeAiBrainSetup;
    return Record<T>("NodeTreeAiBrainSetup")
        .Field("Tree", &T::Tree)
        .Field("WaitChance", &T::WaitChance)
        .Field("CastChance", &T::CastChance)
        .Field("WaitTreeOverride", &T::WaitTreeOverride)
        .Field("CastingStrategyOverride", &T::CastingStrategyOverride)
        .Field("AttackStrategyOverride", &T::AttackStrategyOverride)
        .Field("MovementStrategyOverride", &T::MovementStrategyOverride);
}
