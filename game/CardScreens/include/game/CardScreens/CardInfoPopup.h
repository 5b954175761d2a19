#pragma once

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Screens/ScreenView.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/CardScreens/CardInfoScreenData.h"
#include "game/CardScreens/CardNavigationPanel.h"
#include "game/Screens/CardDetail.h"
#include "game/Screens/UnitCardHealthPanel.h"
#include "game/Screens/UnitUpgradePanel.h"

namespace Scripts::Runtime::Screens
{
    // One unit card in full over the card screen: an owned stack with its health and the copies
    // toward its next level, or a unit not owned yet. Opened from a list, it pages through that
    // list's cards.
    class CardInfoPopup : public Korvel::Framework::Screens::ScreenView<CardInfoPopup, CardScreens::CardInfoScreenData>,
                          public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(CardInfoPopup, Korvel::Framework::Screens::Screen, Boothstrap::IInitializableContext);

        using ArmyStackCard = Scripts::Runtime::Player::ArmyStackCard;

        static constexpr const char* TemplateAddress = "ui/screens/CardInfoPopup";

        // Raised when the popup is about to leave the stack.
        static inline Engine::Event<> OnBackClick;
        // Raised with the stack card once its unit card was upgraded and paid.
        static inline Engine::Event<const ArmyStackCard&> OnUpgradeUnitClick;
        // For test fixtures: no listener survives a test.
        static void ResetStaticEvents();

        Engine::ObjectRef<Engine::UI::Button> CloseButton;
        Engine::ObjectRef<CardDetail> CardDetails;
        // Optional: the copies held toward the next level, for an owned card.
        Engine::ObjectRef<UnitUpgradePanel> UpgradeDetails;
        // Optional: the stack's living creatures, for an owned card.
        Engine::ObjectRef<UnitCardHealthPanel> HealthDetails;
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

        CardScreens::CardInfoScreenData m_Data;
    };
} // namespace Scripts::Runtime::Screens
