#pragma once

#include "engine/core/Event.h"
#include "framework/Components/Panels/GenericRecyclablePrefabPanel.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/CardWidgets/HeroCardPrefab.h"
#include "game/Combat/BattleEnvironmentSetup.h"
#include "game/HeroCards/CardsPlayerHero.h"

#include <memory>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class ICombatModification;
}

namespace Scripts::Runtime::Player
{
    class IPlayerHeroes;
}

namespace Scripts::Screens::PreFightPopup
{
    // An owned hero as the selector lists it; views are matched to it by the hero's card id.
    struct SelectorHero
    {
        std::shared_ptr<Scripts::Cards::CardsPlayerHero> Hero;

        int32_t Id() const { return Hero != nullptr ? Hero->CardId() : 0; }
    };

    // The owned heroes to switch to before a battle, admitted heroes first. Heroes the battle's
    // faction rules bar are greyed and ignore clicks.
    class HeroSelector
        : public Engine::Behaviour<HeroSelector, Korvel::Framework::Components::Panels::GenericRecyclablePrefabPanel<
                                                     SelectorHero, Scripts::Runtime::Screens::HeroCardPrefab>>,
          public Scripts::Runtime::Boothstrap::IInitializableContext
    {
    public:
        using HeroCardPrefab = Scripts::Runtime::Screens::HeroCardPrefab;
        using IPlayerHero = External_Assets::HexCombat::Scripts::Core::IPlayerHero;
        using Hero = External_Assets::HexCombat::Scripts::Core::Players::Hero;
        using HeroFactionModifiers = External_Assets::HexCombat::Scripts::Core::HeroFactionModifiers;

        // An admitted hero was picked: the clicked view and its hero.
        Engine::Event<HeroCardPrefab*, IPlayerHero*> OnCardClick;

        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        // The battle's faction rules may be absent: then every hero is admitted.
        void ShowSelector(std::shared_ptr<HeroFactionModifiers> modifiers);
        void Hide();

        bool IsHeroRestricted(const Hero* hero) const;
        // The rule shown on a barred hero's card.
        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::ICombatModification> GetFirstHeroRestriction() const;

        // The shown card views in list order.
        std::vector<HeroCardPrefab*> ShownViews() const;

    protected:
        using GenericRecyclablePrefabPanel::SetupPrefab;
        using GenericRecyclablePrefabPanel::UpdatePrefab;
        void SetupPrefab(const SelectorHero& hero, HeroCardPrefab* view) override;
        void UpdatePrefab(const SelectorHero& hero, HeroCardPrefab* view) override;
        void SetupPrefab(const SelectorHero& hero, HeroCardPrefab* view, int index) override;
        void UpdatePrefab(const SelectorHero& hero, HeroCardPrefab* view, int index) override;

    private:
        void ShowHero(const SelectorHero& hero, HeroCardPrefab* view);
        void ShowFactionModifications(const SelectorHero& hero, HeroCardPrefab* view);
        void CardClicked(HeroCardPrefab* view, IPlayerHero* hero);
        void MarkCurrentHero();

        std::shared_ptr<HeroFactionModifiers> m_HeroFactionModifiers;
        Scripts::Runtime::Player::IPlayerHeroes* m_PlayerHeroes = nullptr;
        Engine::Transient<std::vector<HeroCardPrefab*>> m_Listened;
    };
} // namespace Scripts::Screens::PreFightPopup
