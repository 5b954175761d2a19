#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Korvel::Framework::Components
{
    namespace CountingText
    {
        // The label's text as an integer (an optional leading sign is accepted).
        std::optional<int32_t> Parse(std::string_view text);
        // "+" before positive values when signed, then the plain decimal value.
        std::string Format(int32_t value, bool withSign);
    } // namespace CountingText

    // Steps the number a label shows one unit at a time, at most one unit per frame, spread
    // over the animation time after a delay.
    class CountingTextAnimationCore : public Engine::Component
    {
    public:
        float AnimationTimeSeconds = 0;
        float DelaySeconds = 0;
        bool Lerp = false;
        bool WithSign = false;

        int32_t Count() const { return CountingText::Parse(ReadText()).value_or(0); }
        bool Increase() const { return m_increase; }
        bool IsAnimating() const { return m_animate; }

        CountingTextAnimationCore* WithAnimationTime(float seconds);
        CountingTextAnimationCore* WithDealay(float seconds);
        CountingTextAnimationCore* AddChangeCallback(std::function<void(int32_t)> callback);

        void AddCount(int32_t count, bool animate);
        void SetNewCount(int32_t count, bool animate);
        int32_t Difference() const;
        float AnimationTime() const { return AnimationTimeSeconds; }
        void Stop() { m_animate = false; }

    protected:
        virtual std::string ReadText() const = 0;
        virtual void WriteText(const std::string& text) = 0;

        void Update() override;

    private:
        void Begin(int32_t current, int32_t target);
        void AdvanceClock();

        int32_t m_newCount = 0;
        int32_t m_previusCount = 0;
        int32_t m_difference = 0;
        bool m_animate = false;
        float m_interval = 0;
        float m_animationTime = 0;
        bool m_increase = false;
        std::function<void(int32_t)> m_changeCallback;
    };

    // T is the label component; it is fetched from the same object when missing.
    template <typename T, typename Self> class CountingTextAnimationBase : public CountingTextAnimationCore
    {
    public:
        std::shared_ptr<Engine::Component> Clone() const override
        {
            return std::make_shared<Self>(static_cast<const Self&>(*this));
        }

        T* GetText() const
        {
            if (m_Text.Get() == nullptr)
                m_Text = GetComponent<T>();
            return m_Text.Get();
        }
        void SetText(T* text) { m_Text = text; }

    protected:
        void Awake() override { GetText(); }

        std::string ReadText() const override
        {
            T* text = GetText();
            return text != nullptr ? text->GetText() : std::string();
        }
        void WriteText(const std::string& value) override
        {
            if (T* text = GetText())
                text->SetText(value);
        }

    private:
        mutable Engine::ObjectRef<T> m_Text;
    };
} // namespace Korvel::Framework::Components
