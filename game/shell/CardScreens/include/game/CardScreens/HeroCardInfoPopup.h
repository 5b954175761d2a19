#pragma once

#include "engine/async/Task.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Screens/ScreenView.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/CardScreens/AbilityDetailsPanel.h"
#include "game/CardScreens/CardNavigationPanel.h"
#include "game/CardScreens/HeroCardInfoScreenData.h"
#include "game/CardScreens/HeroModificationDetails.h"
#include "game/CardScreens/HeroNotificationsWidget.h"
#include "game/CardScreens/ScreenReaction.h"
#include "game/CardWidgets/AbilitiesPanel.h"
#include "game/CardWidgets/CardDetail.h"

#include <memory>
#include <vector>

namespace Korvel::Framework::Currencies
{
    class GameCurrency;
}
namespace Scripts::Runtime::Currencies
{
    class ICurrencyInventory;
}
namespace Korvel::Framework::MetaCards
{
    class IConcreteCard;
}
namespace Scripts::Cards
{
    class CardsPlayerHero;
}
namespace Scripts::Runtime::Player
{
    class IPlayerHeroes;
}

namespace Scripts::Runtime::Screens
{
    // One hero card over the hero tab: its stats page (spend stat points, rank up) and its
    // abilities page (level an ability). After a rank-up or an ability upgrade it plays a short
    // reaction; when a currency is short it opens the shop there and closes.
    class HeroCardInfoPopup
        : public Korvel::Framework::Screens::ScreenView<HeroCardInfoPopup, CardScreens::HeroCardInfoScreenData>,
          public Boothstrap::IInitializableContext,
          public CardScreens::IReactableScreen
    {
    public:
        ENGINE_DECLARE_BASES(HeroCardInfoPopup, Korvel::Framework::Screens::Screen, Boothstrap::IInitializableContext);

        using IPlayerHero = External_Assets::HexCombat::Scripts::Core::IPlayerHero;
        using HeroAbility = External_Assets::HexCombat::Scripts::Core::Players::HeroAbility;
        using CardsPlayerHero = Scripts::Cards::CardsPlayerHero;
        using UnitAbility = Scripts::Runtime::Cards::Units::UnitAbility;

        static constexpr const char* TemplateAddress = "ui/screens/HeroCardInfoPopup";

        Engine::ObjectRef<CardDetail> CardDetails;
        Engine::ObjectRef<CardScreens::HeroModificationDetails> HeroDetails;
        Engine::ObjectRef<AbilitiesPanel> HeroAbilities;
        // The hero's badges on the two tab buttons: none yet.
        Engine::ObjectRef<CardScreens::HeroNotificationsWidget> Notifications;
        Engine::ObjectRef<CardScreens::AbilityDetailsPanel> AbilityDetails;
        Engine::ObjectRef<CardScreens::CardNavigationPanel> Navigation;
        Engine::ObjectRef<Engine::UI::Button> m_StatsButton;
        Engine::ObjectRef<Engine::UI::Button> m_AbilitesButton;
        // The pages the two tab buttons show.
        Engine::ObjectRef<Engine::SceneObject> m_StatsPage;
        Engine::ObjectRef<Engine::SceneObject> m_AbilitiesPage;
        // All optional.
        Engine::ObjectRef<Engine::SceneObject> m_AbilityLevelUpPrefab;
        Engine::ObjectRef<Engine::Render::ParticleSystem> m_MaxLevelIncreasePS;
        Engine::ObjectRef<Engine::SceneObject> m_InputBlocker;
        Engine::ObjectRef<Engine::UI::LayoutRect> m_HeroSelectedAbilityTransform;
        Engine::ObjectRef<Engine::UI::LayoutRect> m_HeroAbilitiesTransform;
        Engine::ObjectRef<Engine::UI::Button> CloseButton;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        void NavigateStats();
        void NavigateAbilities();
        // A tutorial opens the abilities page.
        void GoToAbilitiesTab();
        // The ability's icon is selected when given and shown, else the first icon.
        void SetHero(IPlayerHero* hero, const HeroAbility* ability);
        // One row per ability of the hero card, in the card's order.
        static std::vector<UnitAbility> CardHeroAbilities(const CardsPlayerHero& cardHero);

        void HandleAbilityClick(AbilityPrefab* icon);
        void HandleStatAdd(int stat);
        // Free from a tutorial step only.
        void HandleUpgradeClicked(bool freeUpgrade);
        void HandleAbilityUpgradeClicked(HeroAbility& ability, int32_t level, bool isFree);
        void HandleNavigation(const CardScreens::NavigateParams& params);
        // The first upgrade resource the player owns too little of; none when all are covered
        // or the card's upgrade details are of another kind.
        std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> MissingUpgradeCurrency(
            const Korvel::Framework::MetaCards::IConcreteCard& card) const;
        // Opens the shop over this popup, scrolled to the currency when one is given, then
        // closes the popup.
        Engine::Task<> GoToShop(std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> currency);

        void DoReact(std::shared_ptr<CardScreens::IScreenReaction> reaction) override;
        void FinishReaction(CardScreens::IScreenReaction* reaction) override;
        CardScreens::IScreenReaction* RunningReaction() const { return m_RunningReaction.get(); }

        IPlayerHero* Hero() const { return m_Hero; }
        AbilityPrefab* SelectedAbility() const { return m_SelectedAbility.Get(); }
        bool StatsPageSelected() const;
        Scripts::Runtime::Player::IPlayerHeroes* HeroService() const { return m_HeroService; }
        // Bound to the close control.
        void CloseClick() { CloseScreen(); }

    protected:
        Engine::Task<> OnSetupBeforeShow(CardScreens::HeroCardInfoScreenData data) override;
        void OnHide(bool stayOnStack, bool isOnTop) override;

    private:
        void CancelReaction();
        void UpgradePurchaseInsufficient(const Korvel::Framework::MetaCards::IConcreteCard& card);
        void ShopWithoutWaiting(std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> currency);

        CardScreens::IHeroNavigationHandler* m_NavigationListener = nullptr;
        CardScreens::IHeroCardInfoListener* m_CardInfoListener = nullptr;
        IPlayerHero* m_Hero = nullptr;
        Scripts::Runtime::Player::IPlayerHeroes* m_HeroService = nullptr;
        Scripts::Runtime::Currencies::ICurrencyInventory* m_CurrencyInventory = nullptr;
        Engine::ObjectRef<AbilityPrefab> m_SelectedAbility;
        std::shared_ptr<CardScreens::IScreenReaction> m_RunningReaction;
    };
} // namespace Scripts::Runtime::Screens
