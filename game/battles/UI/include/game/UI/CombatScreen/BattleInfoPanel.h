#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"
#include "game/Combat/IUnit.h"
#include "game/Combat/UnitEventArgs.h"

#include <string>

namespace Scripts::UI::CombatScreen
{
    // The battle log: every attack and death of the battle in rich text, rolled out over the
    // screen or rolled back to a strip.
    class BattleInfoPanel : public Engine::Behaviour<BattleInfoPanel>
    {
    public:
        Engine::ObjectRef<Engine::UI::Text> BattleInfoText;
        Engine::ObjectRef<Engine::UI::LayoutRect> m_Rect;
        Engine::ObjectRef<Engine::Transform> ArrowGraphic;

        void Initialize();
        void Clear();
        void UnitAttacked(const External_Assets::HexCombat::Scripts::Core::AttackEventArgs& attack);
        void UnitDied(const External_Assets::HexCombat::Scripts::Core::IUnit* unit1);
        void FlushInfo();
        void InfoPanelRolloutClick(bool forceHide);
        // The log's own button: rolls it out, or back when it is out.
        void ToggleRollout() { InfoPanelRolloutClick(false); }

        bool Visible() const { return m_BattleMessagesInfoVisible; }
        const std::string& Log() const { return m_BattleInfo; }

    private:
        void SetVisibleText(const std::string& text);

        bool m_BattleMessagesInfoVisible = false;
        std::string m_BattleInfo;
    };
} // namespace Scripts::UI::CombatScreen
