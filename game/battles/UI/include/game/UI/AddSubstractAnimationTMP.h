#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"

#include <string>

namespace Scripts::UI
{
    // A label that shows a change to its value as a floating copy of itself, prefixed "+ "
    // or "- ", before the new value is written.
    class AddSubstractAnimationTMP : public Engine::Behaviour<AddSubstractAnimationTMP>
    {
    public:
        static constexpr const char* AnimationLabelName = "AditionLabel";

        Engine::ObjectRef<Engine::UI::Text> label;
        Engine::ObjectRef<Engine::UI::Text> animationLabel;

        std::string text();
        void SetText(const std::string& value);
        void Init();
        void AnimateAdd(const std::string& textToAnimate, const std::string& valueAfterAnimation, float moveby);
        void AnimateSubstract(const std::string& textToAnimate, const std::string& valueAfterAnimation, float moveby);

    protected:
        void Start() override
        {
            if (label.Get() == nullptr)
                Init();
        }

    private:
        void Animate(const std::string& prefix, const std::string& textToAnimate,
                     const std::string& valueAfterAnimation, float moveby);
    };
} // namespace Scripts::UI
