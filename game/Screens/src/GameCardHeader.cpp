/*
 * Fills the card's name, icon, type and rarity parts, skipping each part that is not linked in the
 * prefab.
 */
#include "game/Screens/GameCardHeader.h"

namespace Scripts::Runtime::Screens
{
    void GameCardHeader::Show(const Scripts::Cards::GameCard* card)
    {
        // A null card leaves the previous card's contents on display. A card without a type or a
        // rarity likewise leaves those parts as they were.
        if (card == nullptr)
            return;
        if (auto* text = NameText.Get())
            text->SetText(card->DisplayName());
        if (auto* icon = Icon.Get())
            icon->SetSprite(card->Icon());
        if (const auto* type = card->Type())
        {
            if (auto* text = TypeText.Get())
                text->SetText(type->DisplayName());
            if (auto* image = TypeIcon.Get())
            {
                auto& typeIcon = *m_TypeIcon;
                // Made on first use and kept for later cards, so it stays bound to the image it
                // was first given.
                if (!typeIcon)
                    typeIcon = std::make_shared<AddressableImage>(image);
                typeIcon->Set(type->IconReference);
            }
        }
        if (const auto* rarity = card->Rarity())
        {
            if (auto* text = RarityText.Get())
                text->SetText(rarity->DisplayName());
            if (auto* image = RarityColored.Get())
                image->SetColor(rarity->Color);
        }
    }
} // namespace Scripts::Runtime::Screens
