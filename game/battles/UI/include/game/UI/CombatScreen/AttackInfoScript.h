#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Transient.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"
#include "game/Combat/AttackResult.h"

#include <string>
#include <vector>

namespace Scripts::UI::CombatScreen
{
    // The small card over a targeted unit: the damage range, or the creatures that would
    // die, with the attack's icon; mirrored when it sits in the right half of the screen.
    class AttackInfoScript : public Engine::Behaviour<AttackInfoScript>
    {
    public:
        static constexpr float ImmuneResistance = 100.0f;

        Engine::ObjectRef<Engine::UI::LayoutRect> InfoPanel;
        Engine::ObjectRef<Engine::UI::Text> DamageStat;
        Engine::ObjectRef<Engine::UI::Text> DeathStat;
        Engine::ObjectRef<Engine::SceneObject> DamageRow;
        Engine::ObjectRef<Engine::SceneObject> DeathRow;
        Engine::ObjectRef<Engine::UI::Image> Icon;
        std::vector<Engine::ObjectRef<Engine::Transform>> ThingsToFlip;
        std::vector<Engine::ObjectRef<Engine::UI::LayoutElement>> RowsToLimitWidth;
        float RowWidthLimit = 200;
        bool Visible = false;
        bool Offset = false;

        void SetAttackResult(const External_Assets::HexCombat::Scripts::Core::AttackPreview& result);
        void Show();
        void Hide();
        bool IsHiding() const { return m_Hiding->IsActive(); }
        void LimitRowsLayoutWidth(bool DoLimit);
        static void Flip(Engine::Transform* transform, bool left);
        void FlipChildren(Engine::Transform* transform, bool left);

        // "{0:0}" of one figure, "{0:0} - {1:0}" of a range.
        static std::string DamageText(float minimum, float maximum);
        static std::string KillsText(int minimum, int maximum);

    private:
        void OnHidden();

        Engine::Transient<Engine::Sequence> m_Hiding;
        bool m_ShowAfterHide = false;
    };
} // namespace Scripts::UI::CombatScreen
