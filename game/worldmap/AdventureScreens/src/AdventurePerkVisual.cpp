/*
 * Fills a perk's widgets from its settings: the rounded percentage, the faction and buff pictures,
 * and a background chosen by rarity. Setup tests each widget before using it, so a layout may
 * leave out the ones it does not need.
 */
#include "game/AdventureScreens/AdventurePerkVisual.h"

#include "engine/core/MathCs.h"
#include "engine/render/Sprite.h"
#include "game/Rewards/Perk.h"

namespace Scripts::Runtime::AdventureScreens
{
    std::string AdventurePerkVisual::ValueText(float value)
    {
        // The value is already in percent, so it is rounded but not scaled: 12.4 becomes "+12%".
        return "+" + std::to_string(Engine::MathCs::RoundToInt(value)) + "%";
    }

    void AdventurePerkVisual::Setup(const Settings::Perk& perk)
    {
        if (Engine::UI::Text* text = m_ValueText.Get())
            text->SetText(ValueText(perk.Value));
        // A perk without a faction or a buff picture shows none rather than a blank box.
        if (Engine::UI::Image* faction = m_FractionIcon.Get())
        {
            faction->SetSprite(perk.Fraction != nullptr ? perk.Fraction->Icon() : nullptr);
            faction->SetEnabled(faction->GetSprite() != nullptr);
        }
        if (Engine::UI::Image* buff = m_BuffIcon.Get())
        {
            buff->SetSprite(perk.BuffTemplate != nullptr ? perk.BuffTemplate->MiniIcon : nullptr);
            buff->SetEnabled(buff->GetSprite() != nullptr);
        }
        Engine::UI::Image* rarity = m_RarityIcon.Get();
        // Rarity comes last, so returning here skips no other widget; without a rarity the picture
        // already in the image stays.
        if (rarity == nullptr || perk.Rarity == nullptr)
            return;
        for (const PerkRarityBackground& background : m_RarityBackgrounds)
            if (background.RarityValue == perk.Rarity->Value)
            {
                rarity->SetSprite(background.Background);
                return;
            }
    }
} // namespace Scripts::Runtime::AdventureScreens
