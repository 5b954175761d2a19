/*
 * Shows a timed event in a popup and runs its game when the event's panel is clicked. Setup binds
 * the event, lets the event's visual place a panel under PrefabParent and subscribes to that
 * panel's click, which leads to HandleClick; that asks for a difficulty if one is needed, awaits
 * the game and calls Setup again once the popup is back on top. The player's stay is tracked apart
 * from this: SetEvent opens it, WaitForExit hands out its task and EventExit completes it.
 * m_GameActive links the two, since it drops further clicks and keeps a hide from ending the stay.
 */
#include "game/TimedEvents/Visuals/TimedEventPopup.h"

#include "engine/core/SceneObject.h"
#include "framework/Core/Helpers/DateTimeHelper.h"
#include "framework/Core/Messages.h"
#include "framework/Screens/IScreenHolder.h"
#include "framework/Screens/IScreenOperation.h"
#include "game/Events/ChannelId.h"
#include "game/Popups/ChestRewardPopup.h"
#include "game/Screens/TemplateButton.h"
#include "game/Screens/TemplateLayout.h"
#include "game/TimedEvents/GameModes/IChoosableDifficultyGame.h"
#include "game/TimedEvents/ITimedEvent.h"
#include "game/TimedEvents/Visuals/ChooseEventDifficultyPopup.h"
#include "game/TimedEvents/Visuals/EventVisualPrefab.h"

namespace Scripts::Runtime::TimedEvents
{
    Engine::Task<> TimedEventPopup::OnSetupBeforeShow(ITimedEvent* timedEvent)
    {
        Setup(timedEvent);
        co_return;
    }

    void TimedEventPopup::Setup(ITimedEvent* timedEvent)
    {
        SetEvent(timedEvent);
        // Must run before m_VisualPrefab is overwritten. The visual may hand back the same panel,
        // which would otherwise carry the click handler twice.
        StopListening();
        if (m_GameEvent != nullptr && m_GameEvent->EventVisual() != nullptr)
            m_VisualPrefab =
                m_GameEvent->EventVisual()->UpdateEventVisual(PrefabParent.Get(), *m_GameEvent, GetWidgetProvider());
        if (EventVisualPrefab* visual = m_VisualPrefab.Get())
            visual->OnClick->Add({this, &TimedEventPopup::VisualClicked});
        if (Engine::SceneObject* timer = TimerObject.Get())
            timer->SetActive(m_GameEvent != nullptr && !m_GameEvent->Finished());
    }

    void TimedEventPopup::SetEvent(ITimedEvent* timedEvent)
    {
        m_EventActive = true;
        // A pending source is kept, so whoever already awaits the stay is not left with a task
        // that nobody completes; a new one is made only for the first stay or after a completed
        // one.
        if (!m_Exit->has_value() || m_Exit->value().GetTask().IsCompleted())
            m_Exit->emplace();
        if (timedEvent == m_GameEvent)
            return;
        m_GameEvent = timedEvent;
        if (Engine::UI::Text* name = Name.Get())
            name->SetText(timedEvent != nullptr ? timedEvent->EventName() : std::string());
    }

    void TimedEventPopup::StopListening()
    {
        if (EventVisualPrefab* visual = m_VisualPrefab.Get())
            visual->OnClick->Remove({this, &TimedEventPopup::VisualClicked});
        m_VisualPrefab = nullptr;
    }

    Engine::Task<> TimedEventPopup::WaitForExit()
    {
        if (!m_EventActive || !m_Exit->has_value())
            return Engine::Task<>::CompletedTask();
        return m_Exit->value().GetTask();
    }

    // Closing can come through here twice, from CloseClick and again from OnHide; TrySetResult
    // lets the second call pass without effect.
    void TimedEventPopup::EventExit()
    {
        m_EventActive = false;
        if (m_Exit->has_value())
            m_Exit->value().TrySetResult();
    }

    void TimedEventPopup::CloseClick()
    {
        // Ends the stay even while m_GameActive is set, a case in which OnHide would leave it
        // open.
        EventExit();
        CloseScreen();
    }

    void TimedEventPopup::HandleGameFinished(IGameEvent* gameEvent)
    {
        Korvel::Framework::Core::Messages::Publish(Events::ChannelId::TimedEvents::EVENT_GAME_FINISHED,
                                                   static_cast<ITimedEvent*>(gameEvent));
    }

    void TimedEventPopup::OnHide(bool stayOnStack, bool isOnTop)
    {
        // The screens of the event's game cover the popup without taking the player out.
        if (!m_GameActive)
            EventExit();
        ScreenView::OnHide(stayOnStack, isOnTop);
    }

    void TimedEventPopup::VisualClicked()
    {
        HandleClick().Forget();
    }

    Korvel::Framework::Screens::IScreenView* TimedEventPopup::TopScreen() const
    {
        Korvel::Framework::Screens::IScreenHolder* holder = GetScreenHolder();
        Korvel::Framework::Screens::IScreenView* top = nullptr;
        return holder != nullptr && holder->TryGetTopOnStack(top) ? top : nullptr;
    }

    Engine::Task<> TimedEventPopup::HandleClick()
    {
        auto* gameEvent = dynamic_cast<IGameEvent*>(m_GameEvent);
        if (gameEvent == nullptr || m_GameActive)
            co_return;
        // Set before the first co_await, so a second click in the same frame is dropped and the
        // difficulty popup covering this one does not end the stay.
        m_GameActive = true;
        // The popup can be destroyed while the coroutine is suspended, so after a wait its members
        // are reached through this reference.
        Engine::ObjectRef<TimedEventPopup> self(this);
        auto* choosable = dynamic_cast<GameModes::IChoosableDifficultyGame*>(gameEvent->EventGame());
        if (choosable != nullptr && gameEvent->HasChoosableDifficulty() && !choosable->IsDifficultyChoosen())
        {
            Korvel::Framework::Screens::IScreenHolder* holder = GetScreenHolder();
            ChooseEventDifficultyPopup* choice =
                holder != nullptr ? co_await holder->Show(ChooseEventDifficultyPopup::ID, true)->WaitForShow()
                                  : nullptr;
            // Undefined covers both a choice popup that could not be shown and one closed without
            // a confirmed pick; either way nothing is played and the next click asks again.
            const Map::MapDifficulty difficulty =
                choice != nullptr ? co_await choice->DifficultyChosen() : Map::MapDifficulty::Undefined;
            if (difficulty == Map::MapDifficulty::Undefined)
            {
                if (TimedEventPopup* alive = self.Get())
                    alive->m_GameActive = false;
                co_return;
            }
            // Both are told before the start: the game's answer decides whether a later click asks
            // again, the event keeps its own record.
            choosable->SetDifficulty(difficulty);
            gameEvent->SetChosenDifficulty(difficulty);
        }
        co_await gameEvent->StartGame();
        TimedEventPopup* alive = self.Get();
        if (alive == nullptr)
            co_return;
        alive->m_GameActive = false;
        if (auto* chest = dynamic_cast<Screens::Popups::ChestRewardPopup*>(alive->TopScreen()))
        {
            co_await chest->WaitForHide();
            alive = self.Get();
            if (alive == nullptr)
                co_return;
        }
        // Setup reopens the stay through SetEvent, so it is skipped when no event popup is on top,
        // for example after the player has closed it.
        if (dynamic_cast<TimedEventPopup*>(alive->TopScreen()) != nullptr)
            alive->Setup(alive->m_GameEvent);
    }

    void TimedEventPopup::OnUpdate(float time, bool isTopScreen)
    {
        if (Engine::UI::Text* timer = Timer.Get();
            timer != nullptr && m_GameEvent != nullptr && Owner()->ActiveInHierarchy())
            timer->SetText(Korvel::Framework::Core::Helpers::DateTimeHelper::FormatTimeIntervalCountdown(
                m_GameEvent->TimeRemaining(), true, false));
        ScreenView::OnUpdate(time, isTopScreen);
    }

    void TimedEventPopup::OnDestroy()
    {
        StopListening();
    }

    Engine::SceneObject* TimedEventPopup::BuildTemplate()
    {
        using namespace Scripts::Runtime::Screens;
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("TimedEventPopup");
        auto* popup = AddPopupOverCanvas<TimedEventPopup>(root);
        Engine::SceneObject* panel =
            TemplateBox(root, "Panel", {0.03f, 0.05f}, {0.97f, 0.95f}, {0.16f, 0.19f, 0.26f, 1})->Owner();
        popup->Name = TemplateLabel(panel, "EventName", "", 30, {0.03f, 0.93f}, {0.8f, 0.99f});
        popup->Name.Get()->SetColor({1, 0.85f, 0.3f, 1});
        // The label has a parent of its own so that Setup can hide the whole countdown by
        // switching one object off.
        Engine::SceneObject* timerBlock = Engine::SceneObject::Create("TimerObject", panel);
        Stretch(timerBlock, {0.03f, 0.89f}, {0.8f, 0.93f});
        popup->TimerObject = timerBlock;
        popup->Timer = TemplateLabel(timerBlock, "TimeRemaining", "", 20, {0, 0}, {1, 1});
        popup->CloseButton =
            TemplateButton(panel, "Close", "Close", {0.82f, 0.925f}, {0.98f, 0.99f}, {0.6f, 0.25f, 0.22f, 1}, 22);
        popup->CloseButton.Get()->onClick.Bind(popup, &TimedEventPopup::CloseClick);
        Engine::SceneObject* content = Engine::SceneObject::Create("PanelParent", panel);
        Stretch(content, {0, 0}, {1, 0.88f});
        popup->PrefabParent = content->GetTransform();
        return root;
    }
} // namespace Scripts::Runtime::TimedEvents
