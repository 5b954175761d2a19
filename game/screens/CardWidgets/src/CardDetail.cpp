/*
 * Fills a card's header, level and description, leaving out the parts that aren't set. A concrete
 * card brings its current state and own level; a plain game card has no state to give, so the
 * header gets null and the level comes from the rarity.
 */
#include "game/CardWidgets/CardDetail.h"

#include "framework/MetaCards/GameCardRarity.h"

namespace Scripts::Runtime::Screens
{
    void CardDetail::SetCard(const Korvel::Framework::MetaCards::IConcreteCard& card)
    {
        if (auto* header = CardHeader.Get())
            header->Show(card, card.CurrentState());
        if (auto* level = LevelPanel.Get())
            level->Show(card);
        if (auto* text = Description.Get())
            text->SetText(card.Description());
    }

    void CardDetail::SetCard(const Korvel::Framework::MetaCards::IGameCard& card)
    {
        if (auto* header = CardHeader.Get())
            header->Show(card, nullptr);
        if (auto* level = LevelPanel.Get())
            level->SetLevel(card.Rarity());
        if (auto* text = Description.Get())
            text->SetText(card.Description());
    }
} // namespace Scripts::Runtime::Screens
