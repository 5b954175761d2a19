/*
 * Fills a hero detail panel with a type icon, combat bonuses, mana and level. SetHero turns the
 * values into text either as plain invariant numbers or as percentages in the current culture, and
 * Write skips labels that are not assigned.
 */
#include "game/UI/HeroInfoPanel.h"

#include "engine/text/NumberFormat.h"
#include "game/Combat/Players/Hero.h"
#include "game/Combat/Players/HeroProperties.h"

#include <algorithm>

namespace Scripts::UI
{
    namespace
    {
        using External_Assets::HexCombat::Scripts::Core::Players::HeroPropertyType;

        void Write(const Engine::ObjectRef<Engine::UI::Text>& text, const std::string& value)
        {
            if (auto* label = text.Get())
                label->SetText(value);
        }

        std::string Invariant(Engine::Text::FormatArg value)
        {
            return Engine::Text::Format(Engine::Text::Culture::Invariant(), "{0}", {value});
        }
    } // namespace

    std::string HeroInfoPanel::PercentText(float value)
    {
        // Negative values are shown as zero. P1 multiplies by 100 and keeps one decimal, so 0.256
        // reads as 25.6 percent, with the separator taken from the current culture.
        return Engine::Text::NumberFormat::Format(std::max(value, 0.0f), "P1", Engine::Text::Culture::Current());
    }

    void HeroInfoPanel::SetHero(External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero)
    {
        // A null hero leaves the panel's earlier content in place.
        if (hero == nullptr)
            return;
        if (auto* image = TypeIcon.Get();
            image != nullptr && hero->Hero() != nullptr && hero->Hero()->Type() != nullptr)
        {
            auto& typeIcon = *m_TypeIcon;
            // The icon loader is created on first use and kept for later heroes.
            if (!typeIcon)
                typeIcon = std::make_shared<Scripts::Runtime::Screens::AddressableImage>(image);
            // The load is not awaited, so the texts below are written without waiting for the
            // icon.
            typeIcon->Set(hero->Hero()->Type()->IconReference).Forget();
        }
        auto& properties = hero->Properties();
        Write(Attack, Invariant(properties[HeroPropertyType::AttackBonus].Value()));
        Write(Defense, Invariant(properties[HeroPropertyType::DefenseBonus].Value()));
        Write(Critical, PercentText(properties[HeroPropertyType::CriticalChange].Value()));
        Write(Morale, PercentText(properties[HeroPropertyType::Morale].Value()));
        Write(Mana, Invariant(hero->CurrentMana()));
        Write(Level, Invariant(hero->Level()));
    }
} // namespace Scripts::UI
