/*
 * Plays the rank-up sequence in the hero info popup while input is blocked. OnExecute starts Run,
 * a coroutine that opens the stats page, plays particles, finds the ability unlocked at the hero's
 * rank, opens the abilities page and animates its lock away. m_FinishAction holds the step that
 * brings the icon to its final state. Both the normal end and OnCancelled take that action out and
 * run it, then call End to release the input block and report completion.
 */
#include "game/CardScreens/RankUpHeroReaction.h"

#include "engine/render/ParticleSystem.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "game/CardScreens/HeroCardInfoPopup.h"
#include "game/HeroCards/CardsPlayerHero.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

namespace Scripts::Runtime::CardScreens
{
    namespace
    {
        using Scripts::Runtime::Screens::AbilityPrefab;
        using Scripts::Runtime::Screens::HeroCardInfoPopup;

        void ShowBlocker(HeroCardInfoPopup& popup, bool shown)
        {
            if (auto* blocker = popup.m_InputBlocker.Get())
                blocker->SetActive(shown);
        }

        Engine::UI::LayoutRect* RectOf(AbilityPrefab* icon)
        {
            return icon != nullptr ? dynamic_cast<Engine::UI::LayoutRect*>(icon->Owner()->GetTransform()) : nullptr;
        }
    } // namespace

    RankUpHeroReaction::RankUpHeroReaction(HeroCardInfoPopup* screen, Scripts::Cards::CardsPlayerHero* hero)
        : BaseScreenReaction(screen), m_Hero(hero)
    {
    }

    // Finds the first child image whose name contains "lock" in any letter case, so "PadLock_01"
    // matches. The icon's own image is skipped, because the caller hides the object it gets and
    // that would hide the whole icon.
    Engine::UI::Image* RankUpHeroReaction::FindLockImage(Engine::SceneObject* icon)
    {
        if (icon == nullptr)
            return nullptr;
        for (Engine::UI::Image* image : icon->GetComponentsInChildren<Engine::UI::Image>(true))
        {
            if (image->Owner() == icon)
                continue;
            std::string name = image->Owner()->Name();
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            if (name.find("lock") != std::string::npos)
                return image;
        }
        return nullptr;
    }

    void RankUpHeroReaction::OnExecute()
    {
        // Run keeps the shared pointer in its coroutine frame, so the reaction lives as long as
        // the routine does. The object must be owned by a shared_ptr, or shared_from_this throws.
        StartCoroutine(Run(shared_from_this()));
    }

    void RankUpHeroReaction::End()
    {
        if (HeroCardInfoPopup* popup = m_Screen.Get())
        {
            ShowBlocker(*popup, false);
            popup->FinishReaction(this);
        }
    }

    void RankUpHeroReaction::OnCancelled()
    {
        // The action is cleared before it is called, so the final state is applied once even if
        // the routine also reaches its own finish step. It may be empty when cancellation comes
        // early.
        if (auto finish = std::exchange(m_FinishAction, nullptr))
            finish();
        End();
    }

    Engine::Routine RankUpHeroReaction::Run(std::shared_ptr<RankUpHeroReaction> self)
    {
        HeroCardInfoPopup* popup = self->m_Screen.Get();
        if (popup == nullptr)
            co_return;
        ShowBlocker(*popup, true);
        // A button that cannot be pressed skips the wait as well.
        if (auto* stats = popup->m_StatsButton.Get(); stats != nullptr && stats->Interactable())
        {
            stats->Press();
            co_yield Engine::Routine::WaitSeconds{StatsPageSeconds};
        }
        // The popup may be destroyed during the wait, so the pointer is fetched again instead of
        // reusing the old one.
        if ((popup = self->m_Screen.Get()) == nullptr)
            co_return;
        if (auto* particles = popup->m_MaxLevelIncreasePS.Get())
            particles->Play();

        // The ability this rank unlocks, and its icon.
        const External_Assets::HexCombat::Scripts::Core::Players::HeroAbility* unlocked = nullptr;
        if (self->m_Hero != nullptr)
            for (const auto& ability : self->m_Hero->Abilities)
                if (ability.Settings != nullptr && ability.Settings->UnlockRank == self->m_Hero->Rank())
                {
                    unlocked = &ability;
                    break;
                }
        auto* abilities = popup->HeroAbilities.Get();
        Engine::ObjectRef<AbilityPrefab> icon(unlocked != nullptr && abilities != nullptr
                                                  ? abilities->FindAbility(unlocked->Settings->HeroAbilityId)
                                                  : nullptr);
        // If no ability unlocks at this rank, or it has no icon, the reaction ends after the
        // particles.
        if (icon.Get() == nullptr)
        {
            self->End();
            co_return;
        }
        // The icon is shown locked again, so that the unlocking can be seen.
        icon->SetLocked(true);
        co_yield Engine::Routine::WaitSeconds{LockedSeconds};
        if ((popup = self->m_Screen.Get()) == nullptr || icon.Get() == nullptr)
            co_return;
        if (auto* tab = popup->m_AbilitesButton.Get(); tab != nullptr && tab->Interactable())
        {
            // No animation exists yet, so a cancellation during the page change only needs to
            // unlock the icon.
            self->m_FinishAction = [icon]
            {
                if (AbilityPrefab* shown = icon.Get())
                    shown->SetLocked(false);
            };
            tab->Press();
            co_yield Engine::Routine::WaitSeconds{AbilitiesPageSeconds};
            if (self->m_Screen.Get() == nullptr || icon.Get() == nullptr)
                co_return;
        }

        Engine::UI::LayoutRect* rect = RectOf(icon.Get());
        const Engine::Vector2 pivot = rect != nullptr ? rect->Pivot() : Engine::Vector2{0.5f, 0.5f};
        Engine::Vector2 offset{0, 0};
        if (rect != nullptr)
        {
            const Engine::Rect bounds = rect->GetRect();
            // Moves the pivot to the centre so that the icon scales around its middle, and shifts
            // the position by the same distance to keep it in place. A 100 by 80 rect with pivot
            // (0, 1) gets the offset (50, -40). Finish needs the old pivot and this offset to undo
            // it.
            offset = {(0.5f - pivot.x) * bounds.width, (0.5f - pivot.y) * bounds.height};
            rect->SetPivot({0.5f, 0.5f});
            rect->SetAnchoredPosition(rect->AnchoredPosition() + offset);
        }
        Engine::UI::AlphaGroup* fade = nullptr;
        if (Engine::SceneObject* overlay = icon->Overlay.Get())
        {
            fade = overlay->AddComponent<Engine::UI::AlphaGroup>();
            fade->SetAlpha(1);
        }
        Engine::UI::Image* lock = FindLockImage(icon->Owner());

        // The steps run in order: the lock turns to 35 degrees, is hidden, the overlay fades while
        // the icon grows to 1.3, and the icon shrinks back to 1. Missing parts are left out.
        self->m_Sequence = Engine::Sequence::Create();
        if (lock != nullptr)
        {
            Engine::Transform* lockTransform = lock->Owner()->GetTransform();
            self->m_Sequence.Append(Engine::Tween::To([lockTransform] { return lockTransform->LocalEulerAngles(); },
                                                      [lockTransform](Engine::Vector3 angles)
                                                      { lockTransform->SetLocalEulerAngles(angles); },
                                                      Engine::Vector3{0, 0, 35}, LockTurnSeconds)
                                        .Target(lock->Owner()));
            // The callback runs later, so it holds an object reference and checks it, in case the
            // lock is destroyed meanwhile.
            Engine::ObjectRef<Engine::SceneObject> lockObject(lock->Owner());
            self->m_Sequence.AppendCallback(
                [lockObject]
                {
                    if (Engine::SceneObject* shown = lockObject.Get())
                        shown->SetActive(false);
                });
        }
        if (fade != nullptr)
            self->m_Sequence.Append(Engine::Tweening::FadeTo(fade, 0.0f, FadeSeconds));
        if (rect != nullptr)
        {
            if (fade != nullptr)
                self->m_Sequence.Join(Engine::Tweening::ScaleTo(rect, Engine::Vector3{1.3f, 1.3f, 1.3f}, GrowSeconds));
            else
                self->m_Sequence.Append(
                    Engine::Tweening::ScaleTo(rect, Engine::Vector3{1.3f, 1.3f, 1.3f}, GrowSeconds));
            self->m_Sequence.Append(Engine::Tweening::ScaleTo(rect, Engine::Vector3{1, 1, 1}, ShrinkSeconds));
        }
        self->m_Sequence.Target(icon->Owner());
        // The reaction stores this action itself. A strong pointer inside it would form a cycle
        // and keep the reaction alive.
        std::weak_ptr<RankUpHeroReaction> weak = self;
        self->m_FinishAction = [weak, icon, pivot, offset]
        {
            if (auto reaction = weak.lock())
                reaction->Finish(icon, pivot, offset);
        };
        // The loop also ends when the sequence is killed. After a cancellation the action is
        // already gone, so the block below does not run it again.
        while (self->m_Sequence.IsActive())
            co_yield nullptr;
        if (auto finish = std::exchange(self->m_FinishAction, nullptr))
            finish();
        self->End();
    }

    void RankUpHeroReaction::Finish(const Engine::ObjectRef<AbilityPrefab>& icon, Engine::Vector2 pivot,
                                    Engine::Vector2 offset)
    {
        // The tweens must stop before the values are restored, or they could overwrite the scale
        // set below.
        if (m_Sequence.IsActive())
            m_Sequence.Kill();
        AbilityPrefab* shown = icon.Get();
        if (shown == nullptr)
            return;
        shown->SetLocked(false);
        // The ability is opened only after a normal finish; a cancellation just leaves it
        // unlocked.
        if (!m_IsCancellation)
            shown->Press();
        if (Engine::SceneObject* overlay = shown->Overlay.Get())
            if (auto* group = overlay->GetComponent<Engine::UI::AlphaGroup>())
                Engine::DestroyNow(group);
        if (Engine::UI::LayoutRect* rect = RectOf(shown))
        {
            // Undoes the pivot change from Run. The scale is reset too, since a cancellation can
            // stop the icon at a size between 1 and 1.3.
            rect->SetLocalScale({1, 1, 1});
            rect->SetPivot(pivot);
            rect->SetAnchoredPosition(rect->AnchoredPosition() - offset);
        }
    }
} // namespace Scripts::Runtime::CardScreens
