/*
 * Fills a card's header widgets from its definition and, when given, its dynamic stats. The
 * pointer overload ignores null and otherwise forwards without stats. A widget that is not set is
 * skipped, and missing stats, type or rarity leave the matching widgets as they were.
 */
#include "game/CardWidgets/GameCardHeader.h"

#include "framework/MetaCards/GameCardRarity.h"
#include "framework/MetaCards/GameCardType.h"

#include <string>

namespace Scripts::Runtime::Screens
{
    void GameCardHeader::Show(const Scripts::Cards::GameCard* card)
    {
        if (card != nullptr)
            Show(*card, nullptr);
    }

    void GameCardHeader::Show(const Korvel::Framework::MetaCards::IGameCard& card,
                              const Korvel::Framework::MetaCards::IGameCardDynamicStats* stats)
    {
        if (auto* text = NameText.Get())
            text->SetText(card.DisplayName());
        if (auto* icon = Icon.Get())
            icon->SetSprite(card.Icon());
        // Without stats, level and count keep their last text, so a header reused for another card
        // needs stats passed again to refresh them.
        if (stats != nullptr)
        {
            if (auto* text = CardLevel.Get())
                text->SetText(std::to_string(stats->Level()));
            if (auto* text = CardCount.Get())
                text->SetText(std::to_string(stats->Count()));
        }
        if (const auto* type = card.Type())
        {
            if (auto* text = TypeText.Get())
                text->SetText(type->DisplayName());
            if (auto* image = TypeIcon.Get())
            {
                auto& typeIcon = *m_TypeIcon;
                // The loader is bound to the image when the first type is shown and is reused for
                // later cards.
                if (!typeIcon)
                    typeIcon = std::make_shared<AddressableImage>(image);
                // The icon is requested without waiting for the result, so the header's other
                // fields do not depend on it.
                typeIcon->Set(type->IconReference).Forget();
            }
        }
        if (const auto* rarity = card.Rarity())
        {
            if (auto* text = RarityText.Get())
                text->SetText(rarity->DisplayName());
            if (auto* image = RarityColored.Get())
                image->SetColor(rarity->Color);
            if (auto* components = RarityComponents.Get())
                components->SetCardRarity(rarity);
        }
    }
} // namespace Scripts::Runtime::Screens
