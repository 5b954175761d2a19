/*
 * Shows a locked hero's header and keeps a display-only hero object built from the card's
 * definition, which the hero screen passes to its info popup.
 */
#include "game/CardScreens/LockedHeroCardPrefab.h"

#include "game/Combat/Players/Hero.h"
#include "game/HeroCards/CardsPlayerHero.h"

namespace Scripts::Runtime::CardScreens
{
    void LockedHeroCardPrefab::SetCard(const Scripts::Cards::UnOwnedZelvanCard& card)
    {
        auto definition =
            std::dynamic_pointer_cast<External_Assets::HexCombat::Scripts::Core::Players::Hero>(card.Card);
        if (definition == nullptr)
        {
            m_DisplayHero = nullptr;
            return;
        }
        // The object is rebuilt only for a different card id, so refilling the same card keeps it.
        if (m_DisplayHero == nullptr || m_DisplayHero->CardId() != definition->Id())
            m_DisplayHero = Scripts::Cards::CardsPlayerHero::Create(definition, -1, -1);
        if (auto* header = HeroHeader.Get())
            header->SetHero(*definition);
    }
} // namespace Scripts::Runtime::CardScreens
