/*
 * Writes text and formatted numbers to the attached text components and animates counts between
 * values. A tween changes the stored value, and its update callback turns that value into text.
 * Whole-number counts keep their value in _currentNumber, while decimal counts keep it in a float
 * shared by their callbacks. Both kinds target the helper, which lets a new count, StopTweeen or
 * OnDestroy kill the running one through that target.
 */
#include "game/UI/TextHelper.h"

#include "engine/core/MathCs.h"
#include "engine/runtime/Time.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Tweens.h"

namespace Scripts::UI
{
    std::string TextHelper::WholeNumberText(const std::string& prefix, int64_t number, const std::string& suffix)
    {
        // Groups thousands and still prints a zero: "+", 12345 and " HP" give "+12,345 HP" where
        // the comma is the group separator.
        return Engine::Text::Format("{0}{1:#,##0}{2}", {prefix, number, suffix});
    }

    std::string TextHelper::DecimalText(const std::string& prefix, float number, int maxPrecision,
                                        const std::string& suffix)
    {
        // Rounding comes first, then the format drops trailing zeros and allows three decimals at
        // most: 2.34 at precision 1 shows 2.3, 2.0 shows 2, and a precision above 3 adds no
        // digits.
        const double rounded = Engine::MathCs::Round(static_cast<double>(number), maxPrecision);
        return Engine::Text::Format("{0}{1:0.###}{2}", {prefix, rounded, suffix});
    }

    bool TextHelper::IsInitialized() const
    {
        return Text.Get() != nullptr || TextMeshProUGUI.Get() != nullptr || TextMeshPro.Get() != nullptr;
    }

    void TextHelper::TryToInitialize()
    {
        // One text component stands for all three kinds: look it up once, so one write
        // does not reach the same component three times.
        if (!IsInitialized() && Owner() != nullptr)
            Text = GetComponent<Engine::UI::Text>();
    }

    void TextHelper::SetText(const std::string& text)
    {
        if (!IsInitialized())
            TryToInitialize();
        // Text that is already shown is not assigned again, which matters because running counts
        // come through here on their updates.
        for (auto* target : {Text.Get(), TextMeshProUGUI.Get(), TextMeshPro.Get()})
            if (target != nullptr && target->GetText() != text)
                target->SetText(text);
    }

    void TextHelper::SetNumber(int64_t number)
    {
        // Stored even when the text is blanked for zero, because the next animated count starts
        // from this value.
        _currentNumber = number;
        if (number == 0 && _clearZero)
            SetText(std::string());
        else
            SetText(WholeNumberText(m_Prefix, number, m_Suffix));
    }

    // Unlike SetNumber, this leaves _currentNumber alone and ignores _clearZero, so a zero is
    // still printed.
    void TextHelper::SetText(float number, int maxPrecision)
    {
        SetText(DecimalText(m_Prefix, number, maxPrecision, m_Suffix));
    }

    void TextHelper::RunAtRealTimeSpeed()
    {
        // A paused game (time scale 0) leaves the count at its own speed rather than
        // dividing by zero.
        const float scale = Engine::Time::TimeScale();
        // Cancels the game's time scale: at 0.5 the tween runs at 2, and 0.5 * 2 is real-time
        // speed again.
        if (m_LastTweener->IsActive() && scale > 0)
            m_LastTweener->TimeScale(1.0f / scale);
    }

    void TextHelper::RefreshCount(bool completing)
    {
        if (_clearZero && _currentNumber == 0)
            SetText(std::string());
        else
        {
            // Limits how often the text is rewritten. With m_UpdateDuration at 0.1 the label
            // changes about every 0.1 unscaled seconds, although _currentNumber moves on in
            // between. The completing call ignores the wait, so the end of a count is not held
            // back.
            if (m_UpdateDuration != 0 && m_OverrideDurationUpdate)
            {
                m_Timeout -= Engine::Time::UnscaledDeltaTime();
                if (m_Timeout > 0 && !completing)
                    return;
                m_Timeout = m_UpdateDuration;
            }
            SetText(WholeNumberText(m_Prefix, _currentNumber, m_Suffix));
        }
        // Repeated during the count so that a time scale changed halfway is followed. A refresh
        // that returned early above does not get here.
        if (m_UnScaledTime)
            RunAtRealTimeSpeed();
    }

    void TextHelper::SetNumberWithAnimation(int64_t number, float animationTime, float delay,
                                            std::function<void(int64_t)> onTickCompleted,
                                            std::function<void()> onFinished)
    {
        // The older count must stop before a new one starts, or both would write _currentNumber.
        // The number stays where the old count left it: stopped at 40 on the way to 100, a new
        // target of 10 counts from 40 down to 10.
        Engine::Tweens::Kill(this);
        // With no time or no change the result is written at once; onFinished still runs, but
        // onTickCompleted does not.
        if (animationTime <= 0 || number == _currentNumber)
        {
            SetNumber(number);
            if (onFinished)
                onFinished();
            return;
        }
        Engine::ObjectRef<TextHelper> self(this);
        Engine::Tween tween = Engine::Tween::To(
            std::function<int64_t()>([self] { return self.Get() != nullptr ? self.Get()->_currentNumber : 0; }),
            std::function<void(int64_t)>(
                [self, onTickCompleted](int64_t value)
                {
                    TextHelper* helper = self.Get();
                    if (helper == nullptr)
                        return;
                    // Reported only when the whole number changes, and before it is stored, so the
                    // callback still finds the old value in _currentNumber.
                    if (value != helper->_currentNumber && onTickCompleted)
                        onTickCompleted(value);
                    helper->_currentNumber = value;
                }),
            number, animationTime);
        tween.Ease(Engine::Ease::Linear)
            .Delay(delay)
            .Target(this)
            .OnUpdate(
                [self]
                {
                    if (TextHelper* helper = self.Get())
                        helper->RefreshCount(false);
                })
            .OnComplete(
                [self, number, onFinished]
                {
                    if (TextHelper* helper = self.Get())
                    {
                        helper->RefreshCount(true);
                        // Writes the exact target, whatever value the last tick left.
                        helper->SetNumber(number);
                    }
                    // Outside the helper check on purpose of order: waiting code is told of the
                    // end even if the helper has been destroyed.
                    if (onFinished)
                        onFinished();
                });
        *m_LastTweener = tween;
        m_Timeout = m_UpdateDuration;
        RunAtRealTimeSpeed();
    }

    // Counts from a start given by the caller, not from the number shown now. There is no shortcut
    // for equal ends: from 3 to 3 still takes the full animationTime before onFinished.
    void TextHelper::SetNumberWithAnimationFloat(float fromNumber, float toNumber, int maxPrecision,
                                                 float animationTime, float delay,
                                                 std::function<void(float)> onTickCompleted,
                                                 std::function<void()> onFinished)
    {
        Engine::Tweens::Kill(this);
        if (animationTime <= 0)
        {
            SetText(toNumber, maxPrecision);
            if (onFinished)
                onFinished();
            return;
        }
        // Shared by the getter, the setter and the update callback, so the value lives as long as
        // the tween's callbacks do, independently of the helper.
        auto shown = std::make_shared<float>(fromNumber);
        Engine::ObjectRef<TextHelper> self(this);
        Engine::Tween tween = Engine::Tween::To(std::function<float()>([shown] { return *shown; }),
                                                std::function<void(float)>(
                                                    [shown, onTickCompleted](float value)
                                                    {
                                                        if (value != *shown && onTickCompleted)
                                                            onTickCompleted(value);
                                                        *shown = value;
                                                    }),
                                                toNumber, animationTime);
        tween.Ease(Engine::Ease::Linear)
            .Delay(delay)
            .Target(this)
            .OnUpdate(
                [self, shown, maxPrecision]
                {
                    if (TextHelper* helper = self.Get())
                        helper->SetText(*shown, maxPrecision);
                })
            .OnComplete(
                [self, toNumber, maxPrecision, onFinished]
                {
                    if (TextHelper* helper = self.Get())
                        helper->SetText(toNumber, maxPrecision);
                    if (onFinished)
                        onFinished();
                });
        *m_LastTweener = tween;
        m_Timeout = m_UpdateDuration;
        RunAtRealTimeSpeed();
    }

    void TextHelper::StopTweeen()
    {
        Engine::Tweens::Kill(this);
        // Killing by target may already have ended this tween, so its handle is checked first.
        if (m_LastTweener->IsActive())
            m_LastTweener->Kill();
    }

    void TextHelper::OnDestroy()
    {
        Engine::Tweens::Kill(this);
    }
} // namespace Scripts::UI
