/*
 * Wraps a text label so that its text and colour can be used even when the label is missing, and
 * clears pooled texts for reuse. Without a label, reads give an empty string or white and writes
 * do nothing.
 */
#include "game/Effects/TextEffect.h"

namespace Scripts::Runtime::Effects
{
    std::string TextEffect::text() const
    {
        const Engine::UI::Text* label = m_Text.Get();
        return label != nullptr ? label->GetText() : std::string();
    }

    void TextEffect::setText(std::string value)
    {
        if (Engine::UI::Text* label = m_Text.Get())
            label->SetText(std::move(value));
    }

    Engine::Color TextEffect::color() const
    {
        const Engine::UI::Text* label = m_Text.Get();
        return label != nullptr ? label->GetColor() : Engine::Color::White();
    }

    void TextEffect::setColor(Engine::Color value)
    {
        if (Engine::UI::Text* label = m_Text.Get())
            label->SetColor(value);
    }

    void TextInfoPrefabPool::ResetInstance(TextEffect* instance)
    {
        instance->setText({});
        // The colour comes from the first template, whichever template the instance was made from.
        if (!EffectsPrefabs.empty())
            if (const TextEffect* first = EffectsPrefabs.front().Get())
                instance->setColor(first->color());
    }
} // namespace Scripts::Runtime::Effects
