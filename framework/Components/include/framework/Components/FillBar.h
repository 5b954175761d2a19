#pragma once

#include "framework/Components/ITextAditionAnimation.h"

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace Korvel::Framework::Components
{
    namespace FillBarMath
    {
        // Value over maximum, at most 1; a maximum of 0 gives an empty bar rather than a
        // division by zero.
        inline float Ratio(int32_t value, int32_t maxValue)
        {
            if (maxValue == 0)
                return 0.0f;
            return std::min(static_cast<float>(value) / static_cast<float>(maxValue), 1.0f);
        }
    } // namespace FillBarMath

    // A bar filling toward a maximum with a "value/maximum" label; T is the label, an
    // addition animation, so that an animated change also shows the amount added.
    template <typename T> class FillBar : public Engine::Component
    {
    public:
        static constexpr float FillSeconds = 0.3f;

        Engine::ObjectRef<T> BarLabel;
        Engine::ObjectRef<Engine::UI::Image> FillerImage;
        // Stretch the bar's rectangle instead of using the image's fill amount.
        bool AnchorFill = false;
        float AnchorBase = 0;
        int32_t Value = 0;
        bool ClampValueToMax = true;

        std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<FillBar>(*this); }

        void SetFill(int32_t value, int32_t maxValue, bool animate, int32_t difference)
        {
            Value = ClampValueToMax ? std::clamp(value, 0, std::max(maxValue, 0)) : value;
            const float ratio = FillBarMath::Ratio(Value, maxValue);
            Engine::UI::Image* image = FillerImage.Get();
            if (image != nullptr)
            {
                const bool shown = !(Value == 0 && AnchorFill);
                if (image->Owner()->ActiveSelf() != shown)
                    image->Owner()->SetActive(shown);
            }
            const std::string text = std::to_string(Value) + "/" + std::to_string(maxValue);
            if (T* label = BarLabel.Get())
            {
                if (animate)
                    label->AnimateAddCount(text, difference);
                else
                    label->SetCount(text);
            }
            if (image == nullptr)
                return;
            const float duration = animate ? FillSeconds : 0.0f;
            if (AnchorFill)
            {
                auto* rect = dynamic_cast<Engine::UI::LayoutRect*>(image->Owner()->GetTransform());
                if (rect == nullptr)
                    return;
                const Engine::Vector2 end{std::max(ratio, AnchorBase), 1.0f};
                if (animate)
                    Engine::Tweening::detail::OnObject<Engine::Vector2>(
                        rect, [](Engine::UI::LayoutRect& r) { return r.AnchorMax(); },
                        [](Engine::UI::LayoutRect& r, Engine::Vector2 v) { r.SetAnchorMax(v); }, end, duration);
                else
                    rect->SetAnchorMax(end);
            }
            else if (animate)
                Engine::Tweening::FillAmountTo(image, ratio, duration);
            else
                image->SetFillAmount(ratio);
        }

        // Shows the text as it is; a running addition animation no longer overwrites it.
        void OwerideLabel(const std::string& label)
        {
            if (T* bar = BarLabel.Get())
            {
                bar->SetOverriden(true);
                bar->SetCount(label);
            }
        }
    };
} // namespace Korvel::Framework::Components
