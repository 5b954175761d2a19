#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/CardWidgets/ColorizeComponent.h"
#include "game/CardWidgets/UnitCardHealthPanel.h"
#include "game/CombatModificators/CombatModifiersPanel.h"
#include "game/PlayerArmy/IPlayerArmy.h"
#include "game/Prefabs/ConcreteCardPrefab.h"
#include "game/Prefabs/HealingTimerWatch.h"

#include <memory>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class ICombatModification;
}

namespace Scripts::Runtime::Player
{
    class UnitHealingTimer;
}

namespace Scripts::UI::Prefabs
{
    // One army stack as a card: its unit card, its power under the battle's rules, the rules'
    // icons, whether the battle bars it and the stack's healing timer.
    class UnitStackCardPrefab : public Engine::Behaviour<UnitStackCardPrefab, ConcreteCardPrefab>
    {
    public:
        using ArmyStackCard = Scripts::Runtime::Player::ArmyStackCard;
        using Modification = std::shared_ptr<External_Assets::HexCombat::Scripts::Core::ICombatModification>;

        // Each optional.
        Engine::ObjectRef<Engine::UI::Text> NameText;
        // The unit card's icon; hidden for a card without one.
        Engine::ObjectRef<Engine::UI::Image> IconImage;
        Engine::ObjectRef<Engine::UI::Text> PowerText;
        Engine::ObjectRef<Engine::UI::Text> CountText;
        Engine::ObjectRef<Engine::UI::Text> HealingText;
        Engine::ObjectRef<Engine::SceneObject> DisabledOverlay;
        // Shown while the stack leads the hero's army; the card's button then takes no tap.
        Engine::ObjectRef<Engine::SceneObject> InArmyOverlay;
        Engine::ObjectRef<Engine::UI::Button> CardButton;
        // Optional: the living count against the stack's size, and the healing progress.
        Engine::ObjectRef<Scripts::Runtime::Screens::UnitCardHealthPanel> CardHealthPanel;
        // Optional: the parts in the colour of the unit's faction.
        Engine::ObjectRef<Scripts::Runtime::Screens::ColorizeComponent> UnitFractionColors;
        // Optional: one view per battle rule that applies to the stack's unit.
        Engine::ObjectRef<Scripts::UI::CombatModificators::CombatModifiersPanel> CombatModifiers;

        // The card's place in the card-info paging order; -1 when not placed.
        int OrderIndex = -1;

        // Forgets the modifier icons, the barred mark and the timer of the stack shown before.
        void SetStackCard(ArmyStackCard stackCard, float power);
        const ArmyStackCard& StackCard() const { return m_StackCard; }
        float Power() const { return m_Power; }

        void AddCombatModificator(Modification modification);
        const std::vector<Modification>& CombatModificators() const { return *m_Modifications; }

        void SetInArmy(bool isInArmy);
        bool InArmy() const { return m_InArmy; }

        // Also shows the barred mark.
        void SetDisabled(bool disabled) override;

        // Null when the stack is not healing. The view follows the timer's ticks until the stack
        // is healed, another stack is shown or the view goes.
        void SetHealingTimer(std::shared_ptr<Scripts::Runtime::Player::UnitHealingTimer> timer);
        std::shared_ptr<Scripts::Runtime::Player::UnitHealingTimer> HealingTimer() const;

    protected:
        void OnDestroy() override;

    private:
        void DetachTimer();
        void ShowCount();

        ArmyStackCard m_StackCard;
        float m_Power = 0;
        bool m_InArmy = false;
        Engine::Transient<std::vector<Modification>> m_Modifications;
        Engine::Transient<std::unique_ptr<HealingTimerWatch>> m_Watch;
    };
} // namespace Scripts::UI::Prefabs
