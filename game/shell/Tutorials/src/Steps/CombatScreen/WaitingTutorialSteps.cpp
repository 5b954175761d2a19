/*
 * Steps that point at the turn order strip or wait for the battle to reach some state. The waiting
 * steps hide the overlay and then poll once a frame, listen for unit changes, or do both.
 * CombatWaitStep owns the subscription: it remembers the events object it joined and leaves it on
 * completion, on DeInitialize and on destruction. Its Complete acts once, so a poll and an event
 * may both ask for it.
 */
#include "game/Tutorials/Steps/CombatScreen/WaitingTutorialSteps.h"

#include "engine/async/Awaiters.h"
#include "engine/core/Delegate.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutRect.h"
#include "framework/TutorialManager/Tutorial.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/IPlayerBrain.h"
#include "game/Combat/IUnit.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/Tutorials/CommonTutorialSteps.h"
#include "game/UI/CombatScreen/UnitTurnOrderPanel.h"
#include "game/Units/UnitType.h"

#include <stdexcept>
#include <string>

namespace Scripts::Runtime::Tutorials::Steps::CombatScreen
{
    void TurnOrderStep::OnStart()
    {
        CombatView* screen = triggerScreen;
        auto* strip = Tutorials::Detail::IsLive(screen) ? screen->UnitOrderPanel.Get() : nullptr;
        auto* rect = strip != nullptr ? dynamic_cast<Engine::UI::LayoutRect*>(strip->Owner()->GetTransform()) : nullptr;
        // Suppression comes last in this method, so throwing here leaves the battle's action as it
        // was.
        if (rect == nullptr)
            throw std::logic_error("TurnOrderStep: the combat screen has no turn order strip");
        if (auto* overlay = m_TutorialOverlay.Get(); overlay != nullptr && m_Tutorial != nullptr)
            overlay->SetAlpha(m_Tutorial->BackgroundAlpha());
        SetTarget(rect);
        SetHint(rect, std::string(), true);
        Detail::SetSuppressed(screen, true);
    }

    // Releases the action ahead of the base call, so whatever follows from completion finds it
    // released.
    void TurnOrderStep::Complete()
    {
        Detail::SetSuppressed(triggerScreen, false);
        CombatStep::Complete();
    }

    // The delegate holds a plain pointer to this step, so it must be removed before the object
    // goes away, even if DeInitialize was not called.
    CombatWaitStep::~CombatWaitStep()
    {
        StopListening();
    }

    void CombatWaitStep::DeInitialize()
    {
        StopListening();
        CombatStep::DeInitialize();
    }

    void CombatWaitStep::Complete()
    {
        if (Completed())
            return;
        StopListening();
        CombatStep::Complete();
    }

    void CombatWaitStep::ListenToUnitChanges()
    {
        // Dropping an earlier subscription first keeps a second call from handling one change
        // twice.
        StopListening();
        CombatView* screen = triggerScreen;
        m_Events = Tutorials::Detail::IsLive(screen) ? screen->CombatEvents() : nullptr;
        if (m_Events != nullptr)
            m_Events->UnitChanged().Add(
                Engine::Delegate<void(HexCore::IUnit*)>(this, &CombatWaitStep::HandleUnitChanged));
    }

    // Removal goes to the remembered m_Events and not to whatever the screen offers now, as the
    // screen may have closed or changed battles. The delegate is rebuilt from the same object and
    // method to match the one added. Clearing the pointer turns repeated calls into no-ops.
    void CombatWaitStep::StopListening()
    {
        if (m_Events != nullptr)
            m_Events->UnitChanged().Remove(
                Engine::Delegate<void(HexCore::IUnit*)>(this, &CombatWaitStep::HandleUnitChanged));
        m_Events = nullptr;
    }

    void CombatWaitStep::HideOverlay()
    {
        auto* overlay = m_TutorialOverlay.Get();
        if (overlay == nullptr)
            return;
        // The alpha is cleared and refreshed while the overlay is still active; its owner is
        // switched off last.
        overlay->SetAlpha(0);
        overlay->Refresh();
        overlay->Owner()->SetActive(false);
    }

    // Both the current unit and the current player must have number 0, the unit must be standing
    // still, and the player's brain must report that it can be stopped. A null at any stage counts
    // as not ready, so the poll tries again next frame.
    bool WaitForPlayerTurn::IsPlayerReadyToAct() const
    {
        const HexCore::BattleContext* battle = Detail::BattleOf(triggerScreen);
        if (battle == nullptr)
            return false;
        const HexCore::IUnit* unit = battle->CurrentPlayingUnit;
        const HexCore::IZelvanPlayer* player = battle->CurrentPlayingPlayer;
        if (unit == nullptr || unit->PlayerNumber() != 0 || unit->IsMoving())
            return false;
        if (player == nullptr || player->PlayerNumber() != 0)
            return false;
        const HexCore::IPlayerBrain* brain = player->PlayerBrain();
        return brain != nullptr && brain->CanBeStopped();
    }

    Engine::Task<> WaitForPlayerTurn::OnStartAsync()
    {
        HideOverlay();
        // Listening starts before the first poll. The poll covers a turn that had already begun
        // when the step started, and the event covers one that begins later.
        ListenToUnitChanges();
        // OnUnitChanged can complete the step between two frames; the loop sees that here and ends
        // without completing it again.
        while (!Completed())
        {
            if (IsPlayerReadyToAct())
            {
                Complete();
                co_return;
            }
            co_await Engine::NextFrame();
        }
    }

    void WaitForPlayerTurn::OnUnitChanged(HexCore::IUnit* unit)
    {
        if (unit != nullptr && unit->PlayerNumber() == 0)
            Complete();
    }

    void WaitForArcherTurn::OnStart()
    {
        ListenToUnitChanges();
        HideOverlay();
    }

    // Any ranged unit of player number 0 counts, whatever its kind. A ranged unit of the opponent
    // or a melee unit of the player leaves the step waiting for the next change.
    void WaitForArcherTurn::OnUnitChanged(HexCore::IUnit* unit)
    {
        if (unit == nullptr || unit->PlayerNumber() != 0)
            return;
        const auto* type = unit->UnitType();
        if (type != nullptr && type->Ranged)
            Complete();
    }

    Engine::Task<> WaitForCombatFinish::OnStartAsync()
    {
        if (auto* overlay = m_TutorialOverlay.Get())
            overlay->Owner()->SetActive(false);
        // The state is tested before the first wait, so a battle that is already over completes
        // the step without a frame's delay.
        while (!Completed())
        {
            const HexCore::BattleContext* battle = Detail::BattleOf(triggerScreen);
            // A screen that has closed has no battle left to wait for.
            if (battle == nullptr || battle->GameFinished())
            {
                Complete();
                co_return;
            }
            co_await Engine::NextFrame();
        }
    }

    // The unit is not looked at: the first change reported, even one with a null unit, means the
    // wait is over.
    void WaitToStartCombat::OnUnitChanged(HexCore::IUnit* unit)
    {
        (void)unit;
        Complete();
    }
} // namespace Scripts::Runtime::Tutorials::Steps::CombatScreen
