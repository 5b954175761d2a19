#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

namespace Scripts::Runtime::Rewards::Details
{
    // A label whose change floats beside it: the change drifts 35 units (up for a gain) and
    // fades in over 0.3 of the time, the label takes its new value, the change fades out and
    // jumps back.
    class ChangeTextValueEffect : public Engine::Behaviour<ChangeTextValueEffect>
    {
    public:
        static constexpr float Drift = 35.0f;

        float DefaultAnimationTime = 1.0f;
        Engine::ObjectRef<Engine::UI::Text> Label;
        Engine::Event<> OnChanged;

        std::string text() const;
        void SetText(const std::string& value);
        Engine::UI::Text* AdditionLabel() const { return m_AdditionLabel.Get(); }

        // A negative time takes DefaultAnimationTime.
        Engine::Task<> AnimateChangeAsync(std::string change, std::function<std::string()> value,
                                          Engine::CancellationToken cancel, bool positive, float animationTime = -1);
        void Cancel();

    protected:
        void Start() override;

    private:
        Engine::ObjectRef<Engine::UI::Text> m_AdditionLabel;
    };
} // namespace Scripts::Runtime::Rewards::Details
