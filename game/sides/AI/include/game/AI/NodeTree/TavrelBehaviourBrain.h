#pragma once

#include "engine/async/TaskCompletionSource.h"
#include "engine/bt/Blackboard.h"
#include "engine/log/Logger.h"
#include "game/AI/Brains/ActivationCache.h"
#include "game/AI/Brains/DecisionDraws.h"
#include "game/Combat/IPlayerBrain.h"

namespace Engine
{
    class SceneObject;
}

namespace Scripts::Runtime::Boothstrap
{
    class IZelvanGameContext;
}

namespace Scripts::AI::NodeTree
{
    class NodeTreeAiBrainSetup;
    class TestableBehaviourTreeOwner;

    // Plays a side through its set-up's behaviour graph: one agent per battle, the graph
    // started again from its root for every unit and ticked once per frame until it ends.
    class TavrelBehaviourBrain final : public External_Assets::HexCombat::Scripts::Core::IPlayerBrain,
                                       public Brains::DecisionSource
    {
    public:
        using BattleContext = External_Assets::HexCombat::Scripts::Core::BattleContext;

        // The set-up is not owned and must outlive the brain.
        TavrelBehaviourBrain(Scripts::Runtime::Boothstrap::IZelvanGameContext& gameContext,
                             NodeTreeAiBrainSetup& setup);
        ~TavrelBehaviourBrain() override;
        TavrelBehaviourBrain(const TavrelBehaviourBrain&) = delete;
        TavrelBehaviourBrain& operator=(const TavrelBehaviourBrain&) = delete;

        bool CanBeStopped() const override;
        void SetPlayer(int playerNumber) override { m_PlayerNumber = playerNumber; }
        void InitializeBattle(BattleContext& battleContext) override;
        Engine::Task<void> PlayAsync(BattleContext& battleContext, Engine::CancellationToken ct) override;
        void OnUpdate() override;
        void DeInitializeBattle(BattleContext& battleContext) override;

        // The agent of the current battle, or null.
        TestableBehaviourTreeOwner* Agent() const { return m_agent; }

    private:
        void ReleaseAgent();
        // The graph no longer runs: the turn that waits for it ends.
        void Stopped();

        int m_PlayerNumber = 0;
        BattleContext* m_BattleContext = nullptr;
        TestableBehaviourTreeOwner* m_agent = nullptr;
        Engine::SceneObject* m_AgentObject = nullptr;
        NodeTreeAiBrainSetup* m_TreeSetup;
        Engine::Bt::Blackboard* m_Blackboard = nullptr;
        Scripts::Runtime::Boothstrap::IZelvanGameContext* m_GameContext;
        bool m_Running = false;
        // Completed each time the graph stops running.
        Engine::TaskCompletionSource<> m_Stopped;
        // What the graph's tasks and conditions share within one activation.
        Brains::ActivationCache m_Activation;
        Engine::Logger m_Log;
    };
} // namespace Scripts::AI::NodeTree
