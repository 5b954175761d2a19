#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <string>

namespace Engine::UI
{
    class Text;
}

namespace Korvel::Framework::Core
{
    class ITimeService;
}

namespace Scripts::Runtime::Timers
{
    // The shifted game clock on screen for the developers: "W <ISO week> Time: <now>", drawn
    // every frame while it has a clock. It goes with the scene it was made in.
    class TimerDebugView : public Engine::Behaviour<TimerDebugView>
    {
    public:
        static constexpr float LeadingSpace = 220;
        static constexpr float Width = 500;

        // A new view over the clock, on an object of its own.
        static TimerDebugView* Show(const Korvel::Framework::Core::ITimeService* timeProvider);
        // The view of the loaded scenes, if any.
        static TimerDebugView* Find();
        // Every view over the clock lets it go (the clock is going away).
        static void Forget(const Korvel::Framework::Core::ITimeService* timeProvider);

        void SetTimer(const Korvel::Framework::Core::ITimeService* timeProvider) { m_TimeProvider = timeProvider; }
        const Korvel::Framework::Core::ITimeService* Timer() const { return m_TimeProvider; }

        static int32_t GetIso8601WeekOfYear(const Engine::DateTime& time);
        // What the label shows now; empty while there is no clock.
        std::string LabelText() const;

    protected:
        void LateUpdate() override;

    private:
        void EnsureLabel();

        const Korvel::Framework::Core::ITimeService* m_TimeProvider = nullptr;
        Engine::ObjectRef<Engine::UI::Text> m_Label;
    };
} // namespace Scripts::Runtime::Timers
