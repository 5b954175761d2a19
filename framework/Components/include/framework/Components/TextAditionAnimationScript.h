#pragma once

#include "framework/Components/ITextAditionAnimation.h"

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"

namespace Korvel::Framework::Components
{
    // The change label drifts 35 units (up for a gain, down otherwise) for a second, fades
    // in over 0.3 s, when the count label takes its final text, then fades out and jumps
    // back to where it started.
    class TextAdditionAnimationCore : public Engine::Component, public ITextAditionAnimation
    {
    public:
        static constexpr float Drift = 35.0f;

        Engine::ObjectRef<Engine::UI::Text> CountLabel;
        Engine::ObjectRef<Engine::UI::Text> AdditionCountLabel;

        bool Overriden() const override { return m_Overriden; }
        void SetOverriden(bool overriden) override { m_Overriden = overriden; }
        void SetCount(int32_t count) override;
        void SetCount(const std::string& count) override;
        void AnimateAddCount(int32_t score, int32_t addition) override;
        void AnimateAddCount(const std::string& scoreText, int32_t addition) override;

        // "+ 5" for a gain; zero and losses show the plain value.
        static std::string AdditionText(int32_t addition);

    private:
        void Animate(const std::string& finalText, int32_t addition);

        bool m_Overriden = false;
    };

    class TextAditionAnimationScript final
        : public Engine::Behaviour<TextAditionAnimationScript, TextAdditionAnimationCore>
    {
    };

    // The distance-field text form; the engine draws both with its one text component.
    class TexMeshAdditionAnimationScript final
        : public Engine::Behaviour<TexMeshAdditionAnimationScript, TextAdditionAnimationCore>
    {
    };
} // namespace Korvel::Framework::Components
