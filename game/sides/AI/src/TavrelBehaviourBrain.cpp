/*
 * Plays an AI side's turns by running a behaviour graph on an agent object. InitializeBattle
 * builds the agent with its blackboard and starts the graph; for a turn, PlayAsync restarts that
 * graph and sleeps on m_Stopped while OnUpdate ticks it. When the root ends, OnUpdate calls
 * Stopped, which clears m_Running and wakes PlayAsync. DeInitializeBattle releases the agent and
 * wakes a waiting turn through the same call.
 */
#include "game/AI/NodeTree/TavrelBehaviourBrain.h"

#include "engine/async/Awaiters.h"
#include "engine/async/OperationCanceled.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Time.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/AI/NodeTree/BlackboardConstants.h"
#include "game/AI/NodeTree/NodeTreeAiBrainSetup.h"
#include "game/AI/NodeTree/TestableBehaviourTreeOwner.h"

#include <fmt/format.h>

#include <cstdint>
#include <stdexcept>
#include <utility>

namespace Scripts::AI::NodeTree
{
    using Engine::Bt::Status;
    using Engine::Bt::ToString;
    using Korvel::Framework::Logging::LoggingConfiguration;

    TavrelBehaviourBrain::TavrelBehaviourBrain(Scripts::Runtime::Boothstrap::IZelvanGameContext& gameContext,
                                               NodeTreeAiBrainSetup& setup)
        : m_TreeSetup(&setup), m_GameContext(&gameContext),
          m_Log(LoggingConfiguration::GetLogger<TavrelBehaviourBrain>())
    {
    }

    // The agent's object belongs to the scene; DeInitializeBattle destroys it.
    TavrelBehaviourBrain::~TavrelBehaviourBrain() = default;

    bool TavrelBehaviourBrain::CanBeStopped() const
    {
        // Before InitializeBattle and after ReleaseAgent there is no agent, and the answer is
        // true.
        return m_agent == nullptr || m_agent->RootStatus() != Status::Running;
    }

    void TavrelBehaviourBrain::InitializeBattle(BattleContext& battleContext)
    {
        m_BattleContext = &battleContext;
        SeedDecisions(battleContext, m_PlayerNumber);
        m_AgentObject = Engine::SceneObject::Create(fmt::format("AIAgent{}", m_PlayerNumber));
        m_agent = m_AgentObject->AddComponent<TestableBehaviourTreeOwner>();
        m_agent->SetRepetition(false);
        m_Blackboard = m_AgentObject->AddComponent<Engine::Bt::Blackboard>();

        // Variables are declared before values are set. CancelToken gets no value here, because
        // PlayAsync writes the token of its own turn.
        m_Blackboard->AddVariable<BattleContext*>(BlackboardConstants::BattleContext);
        m_Blackboard->AddVariable<Engine::CancellationToken>(BlackboardConstants::CancelToken);
        m_Blackboard->AddVariable<Scripts::Runtime::Boothstrap::IZelvanGameContext*>(BlackboardConstants::GameContext);
        m_Blackboard->SetValue(BlackboardConstants::BattleContext, m_BattleContext);
        m_Blackboard->SetValue(BlackboardConstants::GameContext, m_GameContext);

        m_TreeSetup->SetupAgent(*m_agent);
        m_agent->SetBlackboard(m_Blackboard);
        const Engine::Bt::GraphRef& tree = m_TreeSetup->Tree.Get();
        if (tree == nullptr)
        {
            // Without a graph every turn ends at once (see OnUpdate); the battle goes on.
            m_Log.Error("{} has no behaviour graph to run", m_AgentObject->Name());
            // m_agent stays set on this path, so PlayAsync takes its normal branch and does not
            // report a missing agent.
            return;
        }
        m_agent->StartBehaviour(tree);
        // The instance is dereferenced, so it is asked for after StartBehaviour has been given the
        // tree.
        m_TreeSetup->SetupBlackboard(*m_agent->GetGraphInstance(tree));
    }

    Engine::Task<void> TavrelBehaviourBrain::PlayAsync(BattleContext& battleContext, Engine::CancellationToken ct)
    {
        // Lives in the coroutine frame: the activation spans every co_await below and ends on
        // return as well as on throw. The context is held by reference and must outlive the turn.
        const Brains::ActivationCache::Scope activation(m_Activation, battleContext);
        if (m_agent != nullptr)
        {
            // The earlier run is stopped before the token is replaced, so the restarted graph
            // begins with this turn's token.
            m_agent->StopBehaviour(true);
            m_Blackboard->SetValue(BlackboardConstants::CancelToken, ct);
            m_Log.Info("Agent restart");
            m_agent->RestartBehaviour();
            m_agent->Tick();
            // While this is false OnUpdate does nothing. The status reached by the tick above is
            // not looked at here; the next OnUpdate ticks again and then reads it.
            m_Running = true;
        }
        else if (!ct.IsCancellationRequested())
        {
            // Nothing would ever end this turn.
            m_Log.Error("Playing without a battle: no agent for player {}", m_PlayerNumber);
            co_return;
        }

        const int64_t began = Engine::Time::FrameCount();
        while (true)
        {
            // Checked at the top of the loop, so a token cancelled before the first wait also ends
            // here with OperationCanceled.
            if (ct.IsCancellationRequested())
            {
                if (m_agent != nullptr)
                {
                    m_agent->PauseBehaviour();
                    m_Log.Info("Playing cancelled {}", ToString(m_agent->RootStatus()));
                }
                Stopped();
                throw Engine::OperationCanceled(ct);
            }
            try
            {
                const Engine::Task<> stopped = m_Stopped.GetTask().WithCancellation(ct);
                co_await stopped;
            }
            catch (const Engine::OperationCanceled&)
            {
                // Looked at above, once the frame has reached its update phase.
            }
            // On at the update phase, where a turn that looked at the graph each frame would go on.
            co_await Engine::NextUpdateAfter(began);
            // Tested before the loop returns to the token: if the graph ended and the token was
            // cancelled before this point, the turn counts as finished and does not throw.
            if (!m_Running)
            {
                if (m_agent != nullptr)
                {
                    m_agent->PauseBehaviour();
                    m_Log.Info("Playing finished {}", ToString(m_agent->RootStatus()));
                }
                co_return;
            }
        }
    }

    void TavrelBehaviourBrain::OnUpdate()
    {
        if (!m_Running || m_agent == nullptr)
            return;
        m_agent->Tick();
        // Read once, before StopBehaviour below, so the log names the status that ended the turn.
        const Status status = m_agent->RootStatus();
        if (status == Status::Error || status == Status::Failure)
        {
            Stopped();
            m_agent->StopBehaviour(true);
            Engine::Bt::GraphInstance* instance = m_agent->Instance();
            m_Log.Error("{0} has running error {1}, {2}, {3}", m_agent->Name(), ToString(status),
                        instance != nullptr ? instance->Name() : std::string(),
                        instance != nullptr ? instance->RootName() : std::string());
        }
        else if (status == Status::Success)
        {
            Stopped();
            m_Log.Info("{0} has finished {1}", m_agent->Name(), ToString(status));
        }
    }

    void TavrelBehaviourBrain::DeInitializeBattle(BattleContext&)
    {
        m_BattleContext = nullptr;
        ReleaseAgent();
    }

    void TavrelBehaviourBrain::ReleaseAgent()
    {
        if (m_agent == nullptr)
            return;
        m_agent->StopBehaviour(true);
        Engine::Destroy(m_AgentObject);
        // The pointers are cleared before Stopped, so a turn woken by it finds no agent and
        // returns without pausing a destroyed one.
        m_agent = nullptr;
        m_AgentObject = nullptr;
        m_Blackboard = nullptr;
        Stopped();
    }

    void TavrelBehaviourBrain::Stopped()
    {
        // Cleared before the task completes, so a PlayAsync resumed by it sees that the turn is
        // over.
        m_Running = false;
        // A later turn waits for a later stop.
        std::exchange(m_Stopped, {}).TrySetResult();
    }
} // namespace Scripts::AI::NodeTree
