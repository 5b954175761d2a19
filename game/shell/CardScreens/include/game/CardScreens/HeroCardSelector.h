#pragma once

#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"
#include "game/CardWidgets/HeroHeader.h"
#include "game/CardWidgets/SelectableCardPrefab.h"

namespace Scripts::Runtime::CardScreens
{
    using External_Assets::HexCombat::Scripts::Core::IPlayerHero;

    // The raised hero card laid over the touched one, with its use and info (or upgrade) buttons.
    class HeroCardSelector : public Engine::Behaviour<HeroCardSelector, Scripts::Runtime::Screens::SelectableCardPrefab>
    {
    public:
        int Id = 0;
        Engine::ObjectRef<Engine::UI::Text> Mana;
        Engine::ObjectRef<Engine::UI::Text> Rank;
        Engine::ObjectRef<Scripts::Runtime::Screens::HeroHeader> HeroHeader;

        // (selector, hero).
        Engine::Event<HeroCardSelector*, IPlayerHero*> OnCardClick;
        Engine::Event<HeroCardSelector*, IPlayerHero*> OnUseClick;
        Engine::Event<HeroCardSelector*, IPlayerHero*> OnInfoClick;

        void SetHeroCard(IPlayerHero* card);
        IPlayerHero* Card() const { return card; }

        // The upgrade button stands for the info button while the hero has something to spend.
        void Select() override;
        void Click() override;
        void UseClick() override { OnUseClick.Invoke(this, card); }
        void InfoClick() override;

    private:
        IPlayerHero* card = nullptr;
    };
} // namespace Scripts::Runtime::CardScreens
