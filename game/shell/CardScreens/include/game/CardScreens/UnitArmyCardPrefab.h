#pragma once

#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/CardWidgets/ColorizeComponent.h"
#include "game/CardWidgets/GameCardHeader.h"
#include "game/CardWidgets/SelectableCardPrefab.h"
#include "game/CardWidgets/UnitCardHealthPanel.h"
#include "game/PlayerArmy/IPlayerArmy.h"
#include "game/Prefabs/HealingTimerWatch.h"
#include "game/Prefabs/IRaycaster.h"

#include <memory>

namespace Scripts::Runtime::Player
{
    class UnitHealingTimer;
}

namespace Scripts::Runtime::CardScreens
{
    // The raised unit card laid over a touched army card: its use (or drop), information and
    // drag. It only reports taps; its owner decides what they do.
    class UnitArmyCardPrefab
        : public Engine::Behaviour<UnitArmyCardPrefab, Scripts::Runtime::Screens::SelectableCardPrefab>,
          public Scripts::UI::Prefabs::IRaycaster
    {
    public:
        using ArmyStackCard = Scripts::Runtime::Player::ArmyStackCard;

        // Each optional.
        // The unit card's name, picture and rarity.
        Engine::ObjectRef<Scripts::Runtime::Screens::GameCardHeader> CardDetails;
        Engine::ObjectRef<Engine::UI::Text> NameText;
        Engine::ObjectRef<Engine::UI::Text> CountText;
        Engine::ObjectRef<Engine::UI::Text> Power;
        Engine::ObjectRef<Engine::UI::Graphic> raycaster;
        // The stack's living creatures and, while it heals, the next one's progress.
        Engine::ObjectRef<Scripts::Runtime::Screens::UnitCardHealthPanel> CardHealthPanel;
        Engine::ObjectRef<Scripts::Runtime::Screens::ColorizeComponent> UnitFractionColors;

        Engine::Event<UnitArmyCardPrefab*, const ArmyStackCard&> OnCardClick;
        Engine::Event<UnitArmyCardPrefab*, const ArmyStackCard&> OnUseClick;
        Engine::Event<int, const ArmyStackCard&> OnInfoClick;

        // Lowers the card and forgets the healing timer it showed.
        void SetUnitCard(ArmyStackCard card);
        const ArmyStackCard& Card() const { return m_Card; }

        void SetCardPower(float power);
        float CardPower() const { return m_CardPower; }

        // Null when the stack is not healing; the card follows the timer until the stack is
        // healed, another stack is shown or the card goes.
        void SetHealingTimer(std::shared_ptr<Scripts::Runtime::Player::UnitHealingTimer> timer);
        std::shared_ptr<Scripts::Runtime::Player::UnitHealingTimer> HealingTimer() const;

        // Rises offering the upgrade in place of the information when the unit's card can be
        // upgraded now.
        void Select() override;
        // Reports the tap; raising and lowering is the owner's.
        void Click() override;
        void UseClick() override;
        void InfoClick() override;
        void Raycast(bool turnOn) override;

    protected:
        void OnDestroy() override;

    private:
        void ShowHealth();
        void DropTimer();

        ArmyStackCard m_Card;
        float m_CardPower = 0;
        Engine::Transient<std::unique_ptr<Scripts::UI::Prefabs::HealingTimerWatch>> m_Watch;
    };
} // namespace Scripts::Runtime::CardScreens
