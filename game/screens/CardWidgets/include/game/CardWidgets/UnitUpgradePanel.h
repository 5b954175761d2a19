#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/MetaCards/IGameCard.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/CardWidgets/CostsPanel.h"

#include <memory>

namespace Scripts::Runtime::Screens
{
    // The copies a card holds against those its next level takes, and, once it can be bought,
    // the upgrade button with its price, or the notice that the unit must be promoted first.
    // It only shows: the button's owner buys.
    class UnitUpgradePanel : public Engine::Behaviour<UnitUpgradePanel>, public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(UnitUpgradePanel, Boothstrap::IInitializableContext);

        Engine::ObjectRef<Engine::UI::Image> UpgradeFill;
        Engine::ObjectRef<Engine::UI::Text> UpgradeText;
        Engine::ObjectRef<Engine::UI::Button> UpgradeButton;
        // Optional: the price currency when the card's upgrade has no resource list.
        std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> BaseCurrency;
        bool ShowUpgradeButton = true;
        // Each optional.
        Engine::ObjectRef<Engine::SceneObject> FreeIndicator;
        Engine::ObjectRef<CostsPanel> CostPanel;
        Engine::ObjectRef<Engine::SceneObject> PromotionNeededPanel;
        Engine::ObjectRef<Engine::SceneObject> HideOnPromotionNeeded;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        // isPromoted: the unit card already is its promoted form.
        void SetUnit(const Korvel::Framework::MetaCards::IConcreteCard& card, bool isPromoted);

    private:
        void ShowPromotionNeeded(bool needed);
    };
} // namespace Scripts::Runtime::Screens
