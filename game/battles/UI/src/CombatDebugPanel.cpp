/*
 * Runs a debug panel made of per-player panels and a button that kills the current battle's
 * enemies. Initialize fetches the controller, hooks up the button and hides it until Enable. A
 * BATTLE_STARTED message passes the battle on to the player panels. Update polls the controller to
 * decide whether the button can be pressed and in which colour, and a click starts KillAllAsync,
 * which works through the enemies one by one.
 */
#include "game/UI/CombatScreen/CombatDebugPanel.h"

#include "engine/runtime/Time.h"
#include "framework/Core/Messages.h"
#include "game/Combat/AttackResult.h"
#include "game/Combat/IUnit.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/Events/ChannelId.h"

#include <memory>

namespace Scripts::UI::CombatScreen
{
    namespace HexCore = External_Assets::HexCombat::Scripts::Core;
    using Korvel::Framework::Core::Messages;
    using Scripts::Runtime::Events::ChannelId;

    namespace
    {
        // Colours count as equal when they are this close (squared RGBA distance).
        bool SameColor(Engine::Color a, Engine::Color b)
        {
            const Engine::Color d = a - b;
            return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
        }

        // Shared by Update and KillAllAsync, so the button is live only for a battle that the kill
        // routine would accept too.
        bool HasPlayingBattle(const HexCore::BattleContext* battle)
        {
            return battle != nullptr && battle->Units != nullptr && battle->CurrentPlayingPlayer != nullptr;
        }
    } // namespace

    void CombatDebugPanel::Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context)
    {
        m_CombatController = context.ServiceLocator().Get<ICombatController>();
        if (auto* button = KillAllButton.Get())
        {
            button->Owner()->SetActive(false);
            button->onClick.AddListener(Engine::Delegate<void()>(this, &CombatDebugPanel::KillAllClick));
        }
        for (auto& panel : PlayerPanels)
            panel.Initialize(context);
    }

    void CombatDebugPanel::DeInitialize()
    {
        // The listener is matched by object and method, so this delegate has to name the same pair
        // as the one added in Initialize.
        if (auto* button = KillAllButton.Get())
            button->onClick.RemoveListener(Engine::Delegate<void()>(this, &CombatDebugPanel::KillAllClick));
    }

    void CombatDebugPanel::Enable()
    {
        for (auto& panel : PlayerPanels)
            panel.SetVisible(true);
        if (auto* button = KillAllButton.Get())
            button->Owner()->SetActive(true);
    }

    void CombatDebugPanel::Disable()
    {
        for (auto& panel : PlayerPanels)
            panel.SetVisible(false);
        if (auto* button = KillAllButton.Get())
            button->Owner()->SetActive(false);
    }

    void CombatDebugPanel::OnEnable()
    {
        // The subscription lasts only while the component is enabled; a battle that starts while
        // it is disabled does not reach the player panels.
        Messages::Subscribe(ChannelId::Combat::BATTLE_STARTED, {this, &CombatDebugPanel::OnBattleStarted});
    }

    void CombatDebugPanel::OnDisable()
    {
        Messages::Unsubscribe(ChannelId::Combat::BATTLE_STARTED, {this, &CombatDebugPanel::OnBattleStarted});
    }

    void CombatDebugPanel::OnBattleStarted(BattleContext* battle)
    {
        if (battle == nullptr)
            return;
        for (auto& panel : PlayerPanels)
            panel.ShowBattle(*battle);
    }

    void CombatDebugPanel::Update()
    {
        Engine::UI::Button* button = KillAllButton.Get();
        if (button == nullptr || !button->Owner()->ActiveInHierarchy())
            return;
        // Unscaled time keeps the lock below at its real length when the game is paused or slowed.
        const float now = Engine::Time::UnscaledTime();
        const BattleContext* battle = m_CombatController != nullptr ? m_CombatController->BattleContext() : nullptr;
        if (!HasPlayingBattle(battle))
        {
            // -1 means that no player has been seen yet, so the first player of the next battle
            // does not count as a switch and starts no lock.
            m_LastPlayerNumber = -1;
            button->SetInteractable(false);
            return;
        }
        const int playing = battle->CurrentPlayingPlayer->PlayerNumber();
        if (playing != m_LastPlayerNumber)
        {
            // A change of player blocks the button for SwitchLockSeconds, so a click meant for one
            // side does not land just after the turn has passed. If the change is seen at 10 s and
            // the lock were 1 s, the button would work again from 11 s.
            if (m_LastPlayerNumber != -1)
                m_SwitchLockUntil = now + SwitchLockSeconds;
            m_LastPlayerNumber = playing;
        }
        button->SetInteractable(now >= m_SwitchLockUntil);
        SetButtonColor(playing == 0 ? PlayerColor : OpponentColor);
    }

    void CombatDebugPanel::SetButtonColor(Engine::Color color)
    {
        Engine::UI::Button* button = KillAllButton.Get();
        if (button == nullptr)
            return;
        Engine::UI::ColorBlock colors = button->Colors();
        // Update calls this on each pass while a battle is on, so the block is written back only
        // when the colour really changes.
        if (SameColor(colors.normalColor, color))
            return;
        colors.normalColor = color;
        colors.highlightedColor = color;
        colors.pressedColor = color;
        colors.selectedColor = color;
        button->SetColors(colors);
    }

    void CombatDebugPanel::KillAllClick()
    {
        // The click does not wait for the deaths. The controller travels as an argument, and the
        // routine reads no member of the panel while it is suspended.
        KillAllAsync(m_CombatController).Forget();
    }

    Engine::Task<void> CombatDebugPanel::KillAllAsync(ICombatController* controller)
    {
        BattleContext* battle = controller != nullptr ? controller->BattleContext() : nullptr;
        if (!HasPlayingBattle(battle))
            co_return;
        // A copy of the list is walked because units die during the loop, and the current player
        // may change while a death is awaited.
        const std::vector<HexCore::IUnit*> enemies = battle->Enemies().ToList();
        for (HexCore::IUnit* unit : enemies)
        {
            // An earlier death may have ended the battle or taken this unit already.
            if (controller->BattleContext() != battle || battle->Units == nullptr)
                co_return;
            // Contains is asked first, so a unit that has left the battle is not dereferenced.
            if (!battle->Units->Contains(unit) || !unit->Alive())
                continue;
            auto result = std::make_shared<HexCore::AttackResult>();
            // The whole stack is reported as dead; a unit without a stack counts as 0.
            result->StackDead = unit->Stack() != nullptr ? unit->Stack()->Count() : 0;
            unit->Hit(nullptr, result);
            // Each death is awaited before the next unit is looked at, so the checks at the top of
            // the loop see its outcome.
            co_await unit->Die(result);
        }
    }
} // namespace Scripts::UI::CombatScreen
