#include "game/TimedEvents/Visuals/TimedEventPopup.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "framework/Core/Helpers/DateTimeHelper.h"
#include "framework/Screens/IScreenHolder.h"
#include "framework/Screens/IScreenOperation.h"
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
        m_Event = timedEvent;
        if (Engine::UI::Text* name = EventName.Get())
            name->SetText(timedEvent != nullptr ? timedEvent->EventName() : std::string());
        SetupPanel();
        co_return;
    }

    void TimedEventPopup::SetupPanel()
    {
        if (m_Event == nullptr || m_Event->EventVisual() == nullptr)
            return;
        EventVisualPrefab* panel =
            m_Event->EventVisual()->UpdateEventVisual(PanelParent.Get(), *m_Event, GetWidgetProvider());
        if (panel == m_Panel.Get())
            return;
        Unsubscribe();
        m_Panel = panel;
        if (panel != nullptr)
            panel->OnClick->Add({this, &TimedEventPopup::PanelClicked});
    }

    void TimedEventPopup::Unsubscribe()
    {
        if (EventVisualPrefab* old = m_Panel.Get())
            old->OnClick->Remove({this, &TimedEventPopup::PanelClicked});
        m_Panel = nullptr;
    }

    void TimedEventPopup::PanelClicked()
    {
        PlayAsync().Forget();
    }

    bool TimedEventPopup::IsOnTop() const
    {
        Korvel::Framework::Screens::IScreenHolder* holder = GetScreenHolder();
        Korvel::Framework::Screens::IScreenView* top = nullptr;
        return holder != nullptr && holder->TryGetTopOnStack(top) &&
               top == static_cast<const Korvel::Framework::Screens::IScreenView*>(this);
    }

    Engine::Task<> TimedEventPopup::PlayAsync()
    {
        auto* gameEvent = dynamic_cast<IGameEvent*>(m_Event);
        if (gameEvent == nullptr)
            co_return;
        Engine::ObjectRef<TimedEventPopup> self(this);
        auto* choosable = dynamic_cast<GameModes::IChoosableDifficultyGame*>(gameEvent->EventGame());
        if (gameEvent->HasChoosableDifficulty() && choosable != nullptr && !choosable->IsDifficultyChoosen())
        {
            Korvel::Framework::Screens::IScreenHolder* holder = GetScreenHolder();
            if (holder == nullptr)
                co_return;
            auto operation = holder->Show(ChooseEventDifficultyPopup::ID);
            ChooseEventDifficultyPopup* popup = co_await operation->WaitForShow();
            if (popup == nullptr)
                co_return;
            const Map::MapDifficulty difficulty = co_await popup->WaitToFinish();
            if (difficulty == Map::MapDifficulty::Undefined)
                co_return;
            choosable->SetDifficulty(difficulty);
            gameEvent->SetChosenDifficulty(difficulty);
        }
        co_await gameEvent->StartGame();
        if (TimedEventPopup* alive = self.Get(); alive != nullptr && alive->IsOnTop())
            alive->SetupPanel();
    }

    void TimedEventPopup::OnUpdate(float time, bool isTopScreen)
    {
        if (Engine::UI::Text* remaining = TimeRemaining.Get(); remaining != nullptr && m_Event != nullptr)
            remaining->SetText(Korvel::Framework::Core::Helpers::DateTimeHelper::FormatTimeIntervalCountdown(
                m_Event->TimeRemaining(), true, false));
        ScreenView::OnUpdate(time, isTopScreen);
    }

    void TimedEventPopup::OnDestroy()
    {
        Unsubscribe();
    }

    Engine::SceneObject* TimedEventPopup::BuildTemplate()
    {
        using namespace Scripts::Runtime::Screens;
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("TimedEventPopup");
        auto* popup = AddPopupOverCanvas<TimedEventPopup>(root);
        Engine::SceneObject* panel =
            TemplateBox(root, "Panel", {0.03f, 0.05f}, {0.97f, 0.95f}, {0.16f, 0.19f, 0.26f, 1})->Owner();
        popup->EventName = TemplateLabel(panel, "EventName", "", 30, {0.03f, 0.93f}, {0.8f, 0.99f});
        popup->EventName.Get()->SetColor({1, 0.85f, 0.3f, 1});
        popup->TimeRemaining = TemplateLabel(panel, "TimeRemaining", "", 20, {0.03f, 0.89f}, {0.8f, 0.93f});
        popup->CloseButton =
            TemplateButton(panel, "Close", "Close", {0.82f, 0.925f}, {0.98f, 0.99f}, {0.6f, 0.25f, 0.22f, 1}, 22);
        popup->CloseButton.Get()->onClick.Bind(popup, &TimedEventPopup::CloseClick);
        Engine::SceneObject* content = Engine::SceneObject::Create("PanelParent", panel);
        Stretch(content, {0, 0}, {1, 0.88f});
        popup->PanelParent = content->GetTransform();
        return root;
    }
} // namespace Scripts::Runtime::TimedEvents
