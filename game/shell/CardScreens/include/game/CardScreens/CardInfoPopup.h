#pragma once

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Screens/ScreenView.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/CardScreens/CardDetailPanel.h"
#include "game/CardScreens/CardInfoScreenData.h"
#include "game/CardScreens/CardNavigationPanel.h"

namespace Scripts::Runtime::Currencies
{
    class ICurrencyInventory;
}
namespace Scripts::Runtime::Spells
{
    class IZelvanSpellCardService;
}
namespace Scripts::Runtime::Cards::Units
{
    class IZelvanUnitCardService;
}

namespace Scripts::Runtime::Screens
{
    // One card in full over the card screen: an owned unit stack with its health and the copies
    // toward its next level, a unit not owned yet, an owned spell card with its upgrade, or a
    // spell card not owned. Opened from a list, it pages through that list's cards.
    class CardInfoPopup : public Korvel::Framework::Screens::ScreenView<CardInfoPopup, CardScreens::CardInfoScreenData>,
                          public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(CardInfoPopup, Korvel::Framework::Screens::Screen, Boothstrap::IInitializableContext);

        using ArmyStackCard = Scripts::Runtime::Player::ArmyStackCard;

        static constexpr const char* TemplateAddress = "ui/screens/CardInfoPopup";

        // Raised when the popup is about to leave the stack.
        static inline Engine::Event<> OnBackClick;
        // Raised after every heal request of the unit page, paid or refused.
        static inline Engine::Event<CardScreens::HeroArmyUnitInfoPanel*, const ArmyStackCard&> OnHealClick;
        // Raised with the stack card once its unit card was upgraded and paid.
        static inline Engine::Event<const ArmyStackCard&> OnUpgradeUnitClick;
        // Raised with the spell card once it was upgraded and paid.
        static inline Engine::Event<const std::shared_ptr<Spells::ZelvanSpellCard>&> OnUpgradeSpellClick;
        // For test fixtures: no listener survives a test.
        static void ResetStaticEvents();

        Engine::ObjectRef<Engine::UI::Button> CloseButton;
        Engine::ObjectRef<CardScreens::CardDetailPanel> CardDetailPanel;
        // Optional: shown for a unit not owned yet.
        Engine::ObjectRef<Engine::SceneObject> NotOwnedNotice;
        Engine::ObjectRef<CardScreens::CardNavigationPanel> Navigation;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        // Shows another card in the open popup.
        void SetCard(const CardScreens::CardInfoScreenData& data);
        const CardScreens::CardInfoScreenData& Data() const { return m_Data; }

        // Bound to the close control.
        void CloseClick() { CloseScreen(); }

    protected:
        Engine::Task<> OnSetupBeforeShow(CardScreens::CardInfoScreenData data) override;
        void OnBeforeHide(bool stayOnStack, bool isOnTop) override;

    private:
        void Navigated(const CardScreens::NavigateParams& navigation);
        void ShowCard();
        void ShowSpell();
        CardScreens::CardDetailType DetailType() const;
        // Pays and upgrades the card, or sends the player to the shop for what is missing.
        void UpgradeSpell(const std::shared_ptr<Spells::ZelvanSpellCard>& card);
        void UpgradeUnit(CardScreens::HeroArmyUnitInfoPanel* sender, const ArmyStackCard& card);
        void HealUnit(CardScreens::HeroArmyUnitInfoPanel* sender, const ArmyStackCard& card);
        void ShowUnit(const ArmyStackCard& card);
        Engine::Task<> GoToShop(std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> currency);

        CardScreens::CardInfoScreenData m_Data;
        Spells::IZelvanSpellCardService* m_SpellCards = nullptr;
        Cards::Units::IZelvanUnitCardService* m_UnitCards = nullptr;
        Player::IPlayerArmy* m_PlayerArmy = nullptr;
        Scripts::Runtime::Currencies::ICurrencyInventory* m_CurrencyInventory = nullptr;
        Engine::Transient<Engine::Sequence> m_SpellUpgrade;
        Engine::Transient<Engine::Sequence> m_UnitUpgrade;
    };
} // namespace Scripts::Runtime::Screens
