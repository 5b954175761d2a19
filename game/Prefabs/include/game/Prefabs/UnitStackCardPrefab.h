#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/PlayerArmy/IPlayerArmy.h"
#include "game/Prefabs/ConcreteCardPrefab.h"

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

        // Forgets the modifier icons, the barred mark and the timer of the stack shown before.
        void SetStackCard(ArmyStackCard stackCard, float power);
        const ArmyStackCard& StackCard() const { return m_StackCard; }
        float Power() const { return m_Power; }

        void AddCombatModificator(Modification modification);
        const std::vector<Modification>& CombatModificators() const { return *m_Modifications; }

        void SetDisabled(bool disabled);
        bool Disabled() const { return m_Disabled; }

        // Null when the stack is not healing.
        void SetHealingTimer(std::shared_ptr<Scripts::Runtime::Player::UnitHealingTimer> timer);
        const std::shared_ptr<Scripts::Runtime::Player::UnitHealingTimer>& HealingTimer() const { return *m_Timer; }

    private:
        ArmyStackCard m_StackCard;
        float m_Power = 0;
        bool m_Disabled = false;
        Engine::Transient<std::vector<Modification>> m_Modifications;
        Engine::Transient<std::shared_ptr<Scripts::Runtime::Player::UnitHealingTimer>> m_Timer;
    };
} // namespace Scripts::UI::Prefabs
