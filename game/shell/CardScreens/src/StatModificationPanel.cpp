/*
 * Lets the player spend free stat points through five buttons, one for each hero stat. Start
 * connects the buttons once and OnDestroy disconnects them, with m_Bound recording which state
 * holds. SetStatAdittion decides whether the panel is visible, shows the points left and disables
 * the buttons of stats that have reached their maximum. It reads the hero only during the call and
 * keeps no pointer, so it must be called again after a stat or the point count changes.
 */
#include "game/CardScreens/StatModificationPanel.h"

#include "engine/core/SceneObject.h"
#include "game/Combat/IPlayerHero.h"
#include "game/Combat/Players/Hero.h"

#include <string>

namespace Scripts::Runtime::CardScreens
{
    void StatModificationPanel::Start()
    {
        // A second Start would add each listener again, and one press would then count twice.
        if (m_Bound)
            return;
        m_Bound = true;
        if (auto* button = AttackButton.Get())
            button->onClick.AddListener({this, &StatModificationPanel::AddAttack});
        if (auto* button = DefenseButton.Get())
            button->onClick.AddListener({this, &StatModificationPanel::AddDefense});
        if (auto* button = LuckButton.Get())
            button->onClick.AddListener({this, &StatModificationPanel::AddLuck});
        if (auto* button = LeadershipButtonButton.Get())
            button->onClick.AddListener({this, &StatModificationPanel::AddLeadership});
        if (auto* button = MagicButtonButton.Get())
            button->onClick.AddListener({this, &StatModificationPanel::AddMagic});
    }

    void StatModificationPanel::OnDestroy()
    {
        // Without a prior Start there is nothing to remove. The list below must mirror the one in
        // Start, so a new button belongs in both.
        if (!m_Bound)
            return;
        if (auto* button = AttackButton.Get())
            button->onClick.RemoveListener({this, &StatModificationPanel::AddAttack});
        if (auto* button = DefenseButton.Get())
            button->onClick.RemoveListener({this, &StatModificationPanel::AddDefense});
        if (auto* button = LuckButton.Get())
            button->onClick.RemoveListener({this, &StatModificationPanel::AddLuck});
        if (auto* button = LeadershipButtonButton.Get())
            button->onClick.RemoveListener({this, &StatModificationPanel::AddLeadership});
        if (auto* button = MagicButtonButton.Get())
            button->onClick.RemoveListener({this, &StatModificationPanel::AddMagic});
    }

    void StatModificationPanel::SetStatAdittion(External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero,
                                                bool additionAvaliable)
    {
        const auto* definition = hero != nullptr ? hero->Hero() : nullptr;
        // Being shown implies that both the hero and its definition exist, which is what permits
        // reading the hero in the count text below.
        const bool shown = additionAvaliable && definition != nullptr;
        Owner()->SetActive(shown);
        if (auto* text = StatsToDistribute.Get())
        {
            // The count is switched separately from the panel, so it follows along even if it is
            // placed outside the panel's own object.
            text->Owner()->SetActive(shown);
            text->SetText(shown ? std::to_string(hero->StatsToDistribute()) : "0");
        }
        if (!shown)
            return;
        // The order is part of the logic: both arrays are indexed by stat number minus one, so
        // stat 3 drives entry 2, the luck button. A reordering must match the numbering GetStat
        // uses.
        const Engine::ObjectRef<Engine::UI::Button>* buttons[] = {&AttackButton, &DefenseButton, &LuckButton,
                                                                  &LeadershipButtonButton, &MagicButtonButton};
        const Engine::ObjectRef<Animator>* animators[] = {&AttackButtonAnimator, &DefenseButtonAnimator,
                                                          &LuckButtonAnimator, &LeadershipButtonButtonAnimator,
                                                          &MagicButtonButtonAnimator};
        for (int stat = 1; stat <= 5; ++stat)
        {
            // The comparison is strict: a stat at 4 of 5 can still be raised, while 5 of 5 closes
            // its button and stops its animator.
            const bool open = definition->Stats.GetStat(stat) < definition->MaxsStats.GetStat(stat);
            if (auto* button = buttons[stat - 1]->Get())
                button->SetInteractable(open);
            if (auto* animator = animators[stat - 1]->Get())
                animator->SetEnabled(open);
        }
    }
} // namespace Scripts::Runtime::CardScreens
