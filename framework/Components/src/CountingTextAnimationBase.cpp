/*
 * Counts a displayed number up or down to a new value in steps of one. AddCount and SetNewCount
 * read the current number from the text, and Begin stores the run. Update then moves
 * m_previusCount towards m_newCount, writing each value back, until Difference is zero.
 */
#include "framework/Components/CountingTextAnimationBase.h"

#include "engine/runtime/Time.h"
#include "engine/text/Culture.h"

#include <algorithm>
#include <cstdlib>

namespace Korvel::Framework::Components
{
    std::optional<int32_t> CountingText::Parse(std::string_view text)
    {
        int32_t value = 0;
        if (!Engine::Text::Culture::Invariant().TryParseInt32(text, value))
            return std::nullopt;
        return value;
    }

    std::string CountingText::Format(int32_t value, bool withSign)
    {
        return (withSign && value > 0 ? "+" : "") + std::to_string(value);
    }

    CountingTextAnimationCore* CountingTextAnimationCore::WithAnimationTime(float seconds)
    {
        AnimationTimeSeconds = seconds;
        return this;
    }

    CountingTextAnimationCore* CountingTextAnimationCore::WithDealay(float seconds)
    {
        DelaySeconds = seconds;
        return this;
    }

    CountingTextAnimationCore* CountingTextAnimationCore::AddChangeCallback(std::function<void(int32_t)> callback)
    {
        m_changeCallback = std::move(callback);
        return this;
    }

    void CountingTextAnimationCore::AddCount(int32_t count, bool animate)
    {
        // Text that does not parse leaves nothing to add to, so the call is dropped, animated or
        // not.
        const std::optional<int32_t> current = CountingText::Parse(ReadText());
        if (!current)
            return;
        if (!animate)
        {
            WriteText(CountingText::Format(*current + count, WithSign));
            return;
        }
        Begin(*current, *current + count);
    }

    void CountingTextAnimationCore::SetNewCount(int32_t count, bool animate)
    {
        if (!animate)
        {
            WriteText(CountingText::Format(count, WithSign));
            return;
        }
        const std::optional<int32_t> current = CountingText::Parse(ReadText());
        if (!current || *current == count)
            return;
        Begin(*current, count);
    }

    void CountingTextAnimationCore::Begin(int32_t current, int32_t target)
    {
        m_previusCount = current;
        m_newCount = target;
        m_increase = current < target;
        m_animationTime = 0;
        m_difference = std::abs(target - current);
        // A difference of zero makes this division meaningless, but Update ends such a run before
        // it uses m_interval.
        m_interval = AnimationTimeSeconds / static_cast<float>(m_difference);
        m_animate = true;
    }

    int32_t CountingTextAnimationCore::Difference() const
    {
        return m_increase ? m_newCount - m_previusCount : m_previusCount - m_newCount;
    }

    void CountingTextAnimationCore::AdvanceClock()
    {
        const float dt = Engine::Time::DeltaTime();
        if (Lerp)
            m_animationTime += (AnimationTimeSeconds - m_animationTime) * std::clamp(dt, 0.0f, 1.0f);
        else
            m_animationTime += dt;
    }

    void CountingTextAnimationCore::Update()
    {
        if (!m_animate)
            return;
        const int32_t remaining = Difference();
        if (remaining == 0)
        {
            m_animate = false;
            m_animationTime = 0;
            return;
        }
        // Step times are spread evenly over the run. From 10 to 14 in 2 s with no delay,
        // m_interval is 0.5 and the thresholds are 0, 0.5, 1 and 1.5 s.
        const float threshold = DelaySeconds + (AnimationTimeSeconds - m_interval * static_cast<float>(remaining));
        if (m_animationTime < threshold)
        {
            AdvanceClock();
            return;
        }
        // One step at most per call, so a difference larger than the number of frames in
        // AnimationTimeSeconds takes longer than that time.
        m_previusCount += m_increase ? 1 : -1;
        WriteText(CountingText::Format(m_previusCount, WithSign));
        AdvanceClock();
        // The callback gets the steps still to go, 0 on the last; it comes after AdvanceClock, so
        // a run it begins starts from a zero clock.
        if (m_changeCallback)
            m_changeCallback(Difference());
    }
} // namespace Korvel::Framework::Components
