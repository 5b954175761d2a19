/*
 * Starts a battle after a random delay while the player is inside a danger zone. OnEntered draws
 * the delay, OnUpdate watches the clock, and StartBattle runs the object's interaction, sends a
 * beaten player back to the last checkpoint and draws the next delay. Hiding the map stops the
 * countdown, and showing it again lengthens the delay by the time lost. Initialize and
 * DeInitialize must be paired, as they add and remove the message and checkpoint listeners.
 */
#include "game/Interaction/Behaviours/SuddenEngagementBehaviour.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Logger.h"
#include "framework/Core/ITimeService.h"
#include "framework/Core/Messages.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Events/ChannelId.h"
#include "game/Interaction/BattleInteractionResult.h"
#include "game/Interaction/Behaviours/SuddenEngagementCheckpoint.h"
#include "game/Interaction/IInteractable.h"
#include "game/Interaction/IInteractionMap.h"
#include "game/Interaction/InteractionResult.h"
#include "game/Interaction/InteractionResultsCollection.h"

#include <stdexcept>

namespace Scripts::Runtime::Interaction::Behaviours
{
    using Korvel::Framework::Core::Messages;
    using Korvel::Framework::Logging::LoggingConfiguration;
    using MapChannel = Events::ChannelId::Map;

    void SuddenEngagementBehaviour::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_MapService = locator.Get<IInteractionMap>();
        m_TimeService = locator.Get<Korvel::Framework::Core::ITimeService>();
        m_Messages->Add(MapChannel::CHANGE_VISIBILITY, {this, &SuddenEngagementBehaviour::OnMapVisibleChanged});
        m_Checkpoints.clear();
        if (Owner() != nullptr)
            for (SuddenEngagementCheckpoint* checkpoint :
                 Owner()->GetComponentsInChildren<SuddenEngagementCheckpoint>())
            {
                checkpoint->CheckpointEntered.AddListener({this, &SuddenEngagementBehaviour::OnCheckpointEntered});
                // The checkpoints are remembered so that DeInitialize can take its listener off
                // the same ones.
                m_Checkpoints.emplace_back(checkpoint);
            }
    }

    void SuddenEngagementBehaviour::DeInitialize()
    {
        m_Messages->Stop();
        for (const auto& reference : m_Checkpoints)
            if (SuddenEngagementCheckpoint* checkpoint = reference.Get())
                checkpoint->CheckpointEntered.RemoveListener({this, &SuddenEngagementBehaviour::OnCheckpointEntered});
        m_Checkpoints.clear();
    }

    Engine::Task<std::shared_ptr<IInteractionResult>> SuddenEngagementBehaviour::OnInteraction(IInteractable*)
    {
        // This step adds only an empty result; StartBattle looks for the battle's result in what
        // the whole interaction collected.
        co_return InteractionResult::Empty(false);
    }

    float SuddenEngagementBehaviour::Now() const
    {
        if (m_TimeService == nullptr)
            throw std::logic_error("SuddenEngagementBehaviour is not initialized");
        return m_TimeService->Time();
    }

    // Stores the start and the delay apart, so that a pause can lengthen the delay. Entering at
    // 100 s with a window of 5 to 10 may draw 7, and the battle then starts on the first update at
    // or after 107 s.
    void SuddenEngagementBehaviour::ScheduleBattle()
    {
        m_EnterTime = Now();
        m_ScheduledTime = Engine::Random::Range(m_AttackTimeWindow.x, m_AttackTimeWindow.y);
        m_IsScheduled = true;
        LoggingConfiguration::GetLogger<SuddenEngagementBehaviour>().Info("SuddenEngagement scheduled in: {0} s",
                                                                          m_ScheduledTime);
    }

    void SuddenEngagementBehaviour::OnEntered()
    {
        m_IsEntered = true;
        Messages::Publish(MapChannel::DANGER_ZONE_ENTERED, true);
        ScheduleBattle();
    }

    void SuddenEngagementBehaviour::OnExited()
    {
        // The schedule flag is left set, but OnUpdate ignores it outside the zone, and the next
        // entry draws a fresh delay.
        m_IsEntered = false;
        Messages::Publish(MapChannel::DANGER_ZONE_ENTERED, false);
    }

    void SuddenEngagementBehaviour::OnUpdate()
    {
        if (!m_IsEntered || !m_IsScheduled || m_Paused)
            return;
        // The battle is not awaited, so updates go on while it runs.
        if (Now() >= m_EnterTime + m_ScheduledTime)
            StartBattle().Forget();
    }

    Engine::Task<> SuddenEngagementBehaviour::StartBattle()
    {
        LoggingConfiguration::GetLogger<SuddenEngagementBehaviour>().Info("SuddenEngagement triggered.");
        // Cleared before the wait, or each update during the fight would find the same elapsed
        // schedule and start another battle.
        m_IsScheduled = false;
        if (m_Interactable == nullptr)
            throw std::logic_error("SuddenEngagementBehaviour has no object to fight on");
        Engine::Task<std::shared_ptr<InteractionResultsCollection>> fighting = m_Interactable->InteractAsync();
        const std::shared_ptr<InteractionResultsCollection> results = co_await fighting;
        LoggingConfiguration::GetLogger<SuddenEngagementBehaviour>().Info("SuddenEngagement finished.");
        // A busy object answers no results: that counts as no battle.
        const auto battle = results != nullptr ? results->Get<BattleInteractionResult>() : nullptr;
        // Only a lost battle moves the player; after a win, or when no battle took place, the
        // player stays put.
        if (battle != nullptr && !battle->BattleWon())
            if (SuddenEngagementCheckpoint* checkpoint = m_LastCheckpoint.Get())
            {
                LoggingConfiguration::GetLogger<SuddenEngagementBehaviour>().Info("Returned to checkpoint {}.",
                                                                                  checkpoint->Owner()->Name());
                Engine::Transform* point = checkpoint->RespawnPoint();
                if (point != nullptr && m_MapService != nullptr)
                    m_MapService->MovePlayerToPosition(point->Position());
            }
        // The next battle is scheduled after every outcome above, counted from the end of this
        // one.
        ScheduleBattle();
    }

    void SuddenEngagementBehaviour::OnMapVisibleChanged(bool visible)
    {
        if (!m_IsEntered)
            return;
        if (!visible)
        {
            // A second hide during a pause must not move the pause start, or the time already
            // spent paused would be lost.
            if (m_Paused)
                return;
            m_Paused = true;
            m_PauseStart = Now();
            LoggingConfiguration::GetLogger<SuddenEngagementBehaviour>().Info("Paused.");
        }
        else if (m_Paused)
        {
            m_Paused = false;
            // The due moment moves back by the length of the pause. Entered at 100 s with a delay
            // of 7 and hidden from 103 to 113, the delay grows to 17: the battle is due at 117,
            // still 4 s after the map returns.
            m_ScheduledTime += Now() - m_PauseStart;
            LoggingConfiguration::GetLogger<SuddenEngagementBehaviour>().Info("Unpaused.");
        }
    }

    void SuddenEngagementBehaviour::OnCheckpointEntered(SuddenEngagementCheckpoint* checkpoint)
    {
        if (checkpoint == nullptr)
            return;
        LoggingConfiguration::GetLogger<SuddenEngagementBehaviour>().Info("Triggered checkpoint {}.",
                                                                          checkpoint->Owner()->Name());
        // Only the latest checkpoint is kept, and it is where a lost battle sends the player.
        m_LastCheckpoint = checkpoint;
    }
} // namespace Scripts::Runtime::Interaction::Behaviours
