/*
 * Plays the purchase of an ability level on its row in the hero popup. The row and the description
 * are first put back to how they were before the purchase, an effect runs, and then the new state
 * is shown. Run and OnCancelled share the finish action: whichever takes it first applies the
 * final state, and both report the end to the popup.
 */
#include "game/CardScreens/AbilityLevelUpReaction.h"

#include "engine/render/ParticleSystem.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/LayoutRect.h"
#include "game/CardScreens/HeroCardInfoPopup.h"
#include "game/HeroCards/CardsPlayerHero.h"

#include <utility>

namespace Scripts::Runtime::CardScreens
{
    using Scripts::Runtime::Screens::HeroCardInfoPopup;

    AbilityLevelUpReaction::AbilityLevelUpReaction(HeroCardInfoPopup* screen, Scripts::Cards::CardsPlayerHero* hero,
                                                   const HeroAbility* ability)
        : BaseScreenReaction(screen), m_Hero(hero), m_Ability(ability)
    {
    }

    void AbilityLevelUpReaction::OnExecute()
    {
        // The coroutine holds a shared pointer to the reaction, which keeps it alive across the
        // wait; the reaction must therefore itself be owned by a shared pointer.
        StartCoroutine(Run(shared_from_this()));
    }

    void AbilityLevelUpReaction::End()
    {
        if (HeroCardInfoPopup* popup = m_Screen.Get())
            popup->FinishReaction(this);
    }

    void AbilityLevelUpReaction::OnCancelled()
    {
        m_Pop.Kill();
        // Emptying the member before the call keeps the action from running twice. It is null when
        // the cancel comes before Run has set it.
        if (auto finish = std::exchange(m_FinishAction, nullptr))
            finish();
        End();
    }

    Engine::Routine AbilityLevelUpReaction::Run(std::shared_ptr<AbilityLevelUpReaction> self)
    {
        HeroCardInfoPopup* popup = self->m_Screen.Get();
        AbilityDetailsPanel* details = popup != nullptr ? popup->AbilityDetails.Get() : nullptr;
        AbilityLevelsPanel* levels = details != nullptr ? details->LevelsPanel.Get() : nullptr;
        AbilityLevelRow* found = nullptr;
        // The row is found by its level number, not its index. The ability already carries the new
        // level: at AbilityLevel 3 the row of level 3 is animated and the text of level 2 shown
        // meanwhile.
        if (levels != nullptr && self->m_Ability != nullptr)
            for (AbilityLevelRow* row : levels->Rows())
                if (row->Level == self->m_Ability->AbilityLevel)
                {
                    found = row;
                    break;
                }
        if (found == nullptr)
        {
            self->End();
            co_return;
        }
        const int level = self->m_Ability->AbilityLevel;
        Engine::ObjectRef<AbilityLevelRow> row(found);
        Engine::ObjectRef<AbilityDetailsPanel> panel(details);
        // Must precede AnimateLevelUp, since this state hides the mark that the animation then
        // shows and fades in.
        found->SetState(AbilityLevelState::Available);
        details->SetDescription(self->m_Hero, level - 1);
        Engine::ObjectRef<Engine::SceneObject> effect;
        if (Engine::SceneObject* prefab = popup->m_AbilityLevelUpPrefab.Get())
        {
            Engine::SceneObject* made = Engine::Instantiate(prefab, found->Owner());
            if (auto* rect = dynamic_cast<Engine::UI::LayoutRect*>(made->GetTransform()))
                rect->SetAnchoredPosition({0, 0});
            made->SetActive(true);
            if (auto* particles = made->GetComponent<Engine::Render::ParticleSystem>())
                particles->Play();
            effect = made;
        }
        found->AnimateLevelUp();
        auto* hero = self->m_Hero;
        // Set before the wait, so that a cancel during the effect still leaves the row purchased
        // and the text right. Panel, row and effect are held as references and looked up again, as
        // they may be gone by then; the hero is a plain pointer and has to outlive the effect.
        self->m_FinishAction = [panel, row, effect, hero, level]
        {
            if (AbilityDetailsPanel* shown = panel.Get())
                shown->SetDescription(hero, level);
            if (AbilityLevelRow* bought = row.Get())
                bought->SetState(AbilityLevelState::Purchased);
            if (Engine::SceneObject* made = effect.Get())
                Engine::Destroy(made);
        };
        co_yield Engine::Routine::WaitSeconds{EffectSeconds};
        if (AbilityDetailsPanel* shown = panel.Get())
            if (Engine::UI::Text* text = shown->m_Description.Get())
            {
                auto* rect = dynamic_cast<Engine::UI::LayoutRect*>(text->Owner()->GetTransform());
                if (rect != nullptr)
                {
                    // The normal scale is read before the jump to PopScale, so that the tween
                    // knows where to return.
                    const Engine::Vector3 normal = rect->LocalScale();
                    rect->SetLocalScale({PopScale, PopScale, PopScale});
                    self->m_Pop = Engine::Tweening::ScaleTo(rect, normal, PopSeconds);
                }
            }
        if (auto finish = std::exchange(self->m_FinishAction, nullptr))
            finish();
        self->End();
    }
} // namespace Scripts::Runtime::CardScreens
