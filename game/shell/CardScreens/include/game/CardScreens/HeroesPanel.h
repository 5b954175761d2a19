#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "framework/Core/IStarteable.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/CardScreens/HeroCardInfoScreenData.h"
#include "game/CardScreens/HeroCardSelector.h"
#include "game/CardScreens/LockedCardsPanel.h"
#include "game/CardScreens/PlayerHeroesPanel.h"
#include "game/CardWidgets/HeroCardPrefab.h"

namespace Scripts::Cards
{
    class IHeroCardsService;
}
namespace Scripts::Runtime::Player
{
    class IPlayerHeroes;
}
namespace Scripts::Runtime::Screens
{
    class IScreenHolderLocator;
}

namespace Scripts::Runtime::CardScreens
{
    // The hero tab: the current hero on a large card, the other owned heroes, and the rare heroes
    // not owned yet. A touched hero rises with its use and info buttons; use makes it current.
    class HeroesPanel : public Engine::Behaviour<HeroesPanel>,
                        public Boothstrap::IInitializableContext,
                        public Korvel::Framework::Core::IStarteable,
                        public IHeroNavigationHandler,
                        public IHeroCardInfoListener
    {
    public:
        ENGINE_DECLARE_BASES(HeroesPanel, Boothstrap::IInitializableContext, Korvel::Framework::Core::IStarteable);

        using HeroCardPrefab = Scripts::Runtime::Screens::HeroCardPrefab;

        // Out of view while nothing is selected.
        static constexpr float HiddenX = -5000;
        // Heroes of this rarity and below are listed only once owned.
        static constexpr int32_t ListedLockedRarityAbove = 2;

        Engine::ObjectRef<HeroCardPrefab> PlayerHero;
        Engine::ObjectRef<CardScreens::HeroCardSelector> HeroSelector;
        Engine::ObjectRef<PlayerHeroesPanel> HeroCards;
        Engine::ObjectRef<LockedCardsPanel> LockedHeroes;

        // (touched view, touched view): the screen scrolls it into view.
        Engine::Event<HeroCardPrefab*, HeroCardPrefab*> OnSelectedCard;
        Engine::Event<IPlayerHero*> OnHeroChanged;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        void OnStart() override {}

        void FillCards();
        void Deselect();
        int GetHeroIndex(const IPlayerHero& hero) const;
        IPlayerHero* SelectedHero() const { return m_SelectedHero; }

        IPlayerHero* OnIndexChanged(int index) override;
        void OnStatAdd(IPlayerHero* hero, int stat) override;
        void OnHeroUpgraded(IPlayerHero* hero) override;

    private:
        void HeroTouched(HeroCardPrefab* view, IPlayerHero* hero);
        void SelectorClicked(HeroCardSelector*, IPlayerHero*) { Deselect(); }
        void UseClicked(HeroCardSelector*, IPlayerHero* hero);
        void InfoClicked(HeroCardSelector*, IPlayerHero* hero);
        void LockedClicked(LockedCardPrefab* view, int32_t id);
        void RefreshHero(IPlayerHero* hero);
        void ShowCurrentHero();

        IPlayerHero* m_SelectedHero = nullptr;
        Scripts::Runtime::Player::IPlayerHeroes* m_PlayerHeroes = nullptr;
        Scripts::Cards::IHeroCardsService* m_HeroCardsService = nullptr;
        Scripts::Runtime::Screens::IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
    };
} // namespace Scripts::Runtime::CardScreens
