#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Scripts::UI
{
    // Writes a number (or any text) with a prefix and a suffix to the text components of its
    // object, at once or counting with a tween. The engine draws plain, distance-field and
    // world texts with its one text component, so the three targets share its type.
    class TextHelper : public Engine::Behaviour<TextHelper>
    {
    public:
        Engine::ObjectRef<Engine::UI::Text> Text;
        Engine::ObjectRef<Engine::UI::Text> TextMeshProUGUI;
        Engine::ObjectRef<Engine::UI::Text> TextMeshPro;

        bool _clearZero = true;
        // Keeps re-adjusting a running count to real-time speed on every update.
        bool m_UnScaledTime = false;
        // Refreshes the text at most once per m_UpdateDuration while counting.
        bool m_OverrideDurationUpdate = false;
        float m_UpdateDuration = 0;

        void SetText(const std::string& text);
        void SetNumber(int64_t number);
        // Rounded to maxPrecision decimals (halves to even), at most three shown.
        void SetText(float number, int maxPrecision);
        void SetPrefix(std::string prefix) { m_Prefix = std::move(prefix); }
        void SetSuffix(std::string suffix) { m_Suffix = std::move(suffix); }

        void SetNumberWithAnimation(int64_t number, float animationTime, float delay = 0,
                                    std::function<void(int64_t)> onTickCompleted = {},
                                    std::function<void()> onFinished = {});
        void SetNumberWithAnimationFloat(float fromNumber, float toNumber, int maxPrecision, float animationTime,
                                         float delay = 0, std::function<void(float)> onTickCompleted = {},
                                         std::function<void()> onFinished = {});
        // No completion callbacks of the stopped count run.
        void StopTweeen();

        bool IsInitialized() const;
        void TryToInitialize();

        int64_t CurrentNumber() const { return _currentNumber; }

        static std::string WholeNumberText(const std::string& prefix, int64_t number, const std::string& suffix);
        static std::string DecimalText(const std::string& prefix, float number, int maxPrecision,
                                       const std::string& suffix);

    protected:
        void Awake() override { TryToInitialize(); }
        void OnDestroy() override;

    private:
        void RefreshCount(bool completing);
        void RunAtRealTimeSpeed();

        int64_t _currentNumber = 0;
        std::string m_Prefix;
        std::string m_Suffix;
        Engine::Transient<Engine::Tween> m_LastTweener;
        float m_Timeout = 1;
    };
} // namespace Scripts::UI
