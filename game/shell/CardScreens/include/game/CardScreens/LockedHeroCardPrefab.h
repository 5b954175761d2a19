#pragma once

#include "game/CardScreens/LockedCardPrefab.h"
#include "game/CardWidgets/HeroHeader.h"

#include <memory>

namespace Scripts::Cards
{
    class CardsPlayerHero;
}

namespace Scripts::Runtime::CardScreens
{
    // A hero card not owned yet: its header over a hero made for display, which the hero card
    // popup shows without paging.
    class LockedHeroCardPrefab : public Engine::Behaviour<LockedHeroCardPrefab, LockedCardPrefab>
    {
    public:
        Engine::ObjectRef<Scripts::Runtime::Screens::HeroHeader> HeroHeader;

        // Only a hero record has a hero to show.
        void SetCard(const Scripts::Cards::UnOwnedZelvanCard& card) override;
        Scripts::Cards::CardsPlayerHero* DisplayHero() const { return m_DisplayHero.get(); }

    private:
        std::shared_ptr<Scripts::Cards::CardsPlayerHero> m_DisplayHero;
    };
} // namespace Scripts::Runtime::CardScreens
