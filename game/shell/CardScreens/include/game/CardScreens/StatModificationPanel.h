/*
 * Turns presses on five stat buttons into one event that carries the panel and a stat number. The
 * add methods change no hero themselves: spending the point is left to whoever listens to
 * OnStatAdd.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Animator/DynamicMaterialAnimator.h"

namespace External_Assets::HexCombat::Scripts::Core
{
    // A forward declaration is enough here because the header only passes the hero by pointer.
    class IPlayerHero;
}

namespace Scripts::Runtime::CardScreens
{
    // The buttons that spend a hero's free stat points, one per stat, each glowing while it can
    // be pressed.
    class StatModificationPanel : public Engine::Behaviour<StatModificationPanel>
    {
    public:
        using Animator = Korvel::Framework::Visuals::DynamicMaterial::Animator::DynamicMaterialAnimator;

        Engine::ObjectRef<Engine::UI::Text> StatsToDistribute;
        Engine::ObjectRef<Engine::UI::Button> AttackButton;
        Engine::ObjectRef<Engine::UI::Button> DefenseButton;
        Engine::ObjectRef<Engine::UI::Button> LuckButton;
        Engine::ObjectRef<Engine::UI::Button> LeadershipButtonButton;
        Engine::ObjectRef<Engine::UI::Button> MagicButtonButton;
        // All optional.
        Engine::ObjectRef<Animator> AttackButtonAnimator;
        Engine::ObjectRef<Animator> DefenseButtonAnimator;
        Engine::ObjectRef<Animator> LuckButtonAnimator;
        Engine::ObjectRef<Animator> LeadershipButtonButtonAnimator;
        Engine::ObjectRef<Animator> MagicButtonButtonAnimator;

        // (panel, stat number 1 to 5).
        Engine::Event<StatModificationPanel*, int> OnStatAdd;

        void SetStatAdittion(External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero, bool additionAvaliable);
        // Forwards the number as given, with no range check, so a caller from outside must keep to
        // 1 to 5.
        void AddStat(int statNumber) { OnStatAdd.Invoke(this, statNumber); }

    protected:
        void Start() override;
        void OnDestroy() override;

    private:
        // One method without parameters per stat, each fixing its number: AddLuck calls
        // AddStat(3), so listeners receive this panel and 3. Renumbering one changes the stat that
        // listeners are told about.
        void AddAttack() { AddStat(1); }
        void AddDefense() { AddStat(2); }
        void AddLuck() { AddStat(3); }
        void AddLeadership() { AddStat(4); }
        void AddMagic() { AddStat(5); }

        bool m_Bound = false;
    };
} // namespace Scripts::Runtime::CardScreens
