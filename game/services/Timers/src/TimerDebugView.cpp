/*
 * Shows the week number and the time of a clock as a debug label in the current scene. Show
 * creates the view and hands it the clock, LateUpdate redraws the text each frame, and Forget cuts
 * the link when the clock goes away. The view does not own the clock, so a clock must call Forget
 * before it is destroyed.
 */
#include "game/Timers/TimerDebugView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "framework/Core/Helpers/DateTimeHelper.h"
#include "framework/Core/ITimeService.h"
#include "game/DebugService/DebugLabel.h"

namespace Scripts::Runtime::Timers
{
    TimerDebugView* TimerDebugView::Show(const Korvel::Framework::Core::ITimeService* timeProvider)
    {
        // No scene to show it in (a clock made by a tool).
        if (Engine::World::Current() == nullptr)
            return nullptr;
        auto* view = Engine::SceneObject::Create("TimerDebugView")->AddComponent<TimerDebugView>();
        view->SetTimer(timeProvider);
        view->EnsureLabel();
        return view;
    }

    TimerDebugView* TimerDebugView::Find()
    {
        Engine::World* world = Engine::World::Current();
        return world != nullptr ? world->FindObjectOfType<TimerDebugView>() : nullptr;
    }

    void TimerDebugView::Forget(const Korvel::Framework::Core::ITimeService* timeProvider)
    {
        // A clock may outlive the scene or never have had one; then there is no view to detach.
        Engine::World* world = Engine::World::Current();
        if (world == nullptr)
            return;
        // Goes through all views found, and clears only those that show this clock.
        for (TimerDebugView* view : world->FindObjectsOfType<TimerDebugView>(true))
            if (view->m_TimeProvider == timeProvider)
                view->m_TimeProvider = nullptr;
    }

    int32_t TimerDebugView::GetIso8601WeekOfYear(const Engine::DateTime& time)
    {
        return Korvel::Framework::Core::Helpers::DateTimeHelper::GetIso8601WeekOfYear(time);
    }

    std::string TimerDebugView::LabelText() const
    {
        // A view whose clock has gone stays in the scene and yields an empty text.
        if (m_TimeProvider == nullptr)
            return {};
        const Engine::DateTime now = m_TimeProvider->Now();
        return "W " + std::to_string(GetIso8601WeekOfYear(now)) + " Time: " + now.ToString("F");
    }

    void TimerDebugView::EnsureLabel()
    {
        if (m_Label.Get() == nullptr)
            m_Label = Scripts::Runtime::DebugService::BuildDebugLabel(*Owner(), LeadingSpace, Width);
    }

    void TimerDebugView::LateUpdate()
    {
        // Must come first, because the lines below use the label without a check.
        EnsureLabel();
        // Nothing drawn without a clock.
        m_Label->Owner()->Parent()->Parent()->SetActive(m_TimeProvider != nullptr);
        m_Label->SetText(LabelText());
        // Fitted after the text is set, and on each frame, so that it follows changes in both text
        // and screen width.
        Scripts::Runtime::DebugService::FitDebugLabel(*m_Label, LeadingSpace, Width,
                                                      static_cast<float>(Engine::Screen::Width()));
    }
} // namespace Scripts::Runtime::Timers
