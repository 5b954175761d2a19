#include "game/CardScreens/HeroSpellCardPrefab.h"

#include <string>

namespace Scripts::Runtime::CardScreens
{
    void HeroSpellCardPrefab::SetSpellCard(CardPointer shown)
    {
        SetCard(std::move(shown));
        if (card == nullptr)
            return;
        // The header reads an owned card with its own level and copies.
        if (auto* header = CardDetails.Get())
            header->Show(*card, card->CurrentState());
        if (auto* mana = ManaCost.Get())
            mana->SetText(std::to_string(card->CurrentAtributes().ManaCost));
    }
} // namespace Scripts::Runtime::CardScreens
