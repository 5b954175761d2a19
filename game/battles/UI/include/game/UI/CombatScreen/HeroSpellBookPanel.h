#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Components/SoundEffect.h"
#include "game/UI/CombatScreen/PageSwipe.h"
#include "game/UI/CombatScreen/SpellSlot.h"

#include <vector>

namespace Scripts::UI::CombatScreen
{
    // The hero's spells page by page, with the ones that cannot be cast now marked. It
    // reports the chosen spell and never casts anything itself.
    class HeroSpellBookPanel : public Engine::Behaviour<HeroSpellBookPanel>
    {
    public:
        static constexpr const char* ResetTrigger = "reset";
        static constexpr const char* CloseTrigger = "close";

        Engine::ObjectRef<Engine::UI::Text> Mana;
        Engine::ObjectRef<Engine::UI::Image> ManaFill;
        Engine::ObjectRef<Engine::SceneObject> CastLock;
        Engine::ObjectRef<Korvel::Framework::Components::SoundEffect> CloseSFX;
        Engine::ObjectRef<Korvel::Framework::Components::SoundEffect> OpenSFX;
        Engine::ObjectRef<Korvel::Framework::Components::SoundEffect> SwipeSFX;
        Engine::ObjectRef<Engine::Animator> Animator;
        float DisableWait = 0;
        std::vector<Engine::ObjectRef<SpellSlot>> m_SpellSlots;
        Engine::ObjectRef<Engine::UI::Button> m_NextButton;
        Engine::ObjectRef<Engine::UI::Button> m_PreviousButton;
        Engine::ObjectRef<Engine::UI::Button> m_CloseButton;
        Engine::ObjectRef<Engine::Render::ParticleSystem> m_NextPageEffect;
        Engine::ObjectRef<Engine::Render::ParticleSystem> m_PreviousPageEffect;
        Engine::ObjectRef<PageSwipe> m_PageSwipe;

        // The sender is the slot that was clicked.
        Engine::Event<SpellSlot*, SpellPtr> OnSpellClick;
        Engine::Event<SpellSlot*, SpellPtr> OnSpellInfoClick;

        void Init(std::vector<SpellPtr> spells, int manaRemaining, int manaTotal, bool turnAlreadyCast);
        // Page 0 with the mana and cast flag the last full Init left.
        void Init(std::vector<SpellPtr> spells);
        void Show();
        void Close();
        void NextPage();
        void PreviousPage();
        bool HasSpellsForNextPage() const;
        bool HasSpellsForPreviousPage() const { return m_CurrentPage > 0; }
        std::vector<SpellSlot*> Spells() const;
        int CurrentPage() const { return m_CurrentPage; }

        // Fill of a mana image: empty when the total is 0 or less.
        static float ManaFraction(int mana, int total);

    protected:
        void Awake() override;
        void OnDestroy() override;

    private:
        void ShowPage(int page);
        void SlotSpellClicked(SpellSlot* slot, SpellPtr spell);
        void SlotInfoClicked(SpellSlot* slot, SpellPtr spell);
        static void Play(const Engine::ObjectRef<Korvel::Framework::Components::SoundEffect>& sound);

        std::vector<SpellPtr> m_Spells;
        int m_SlotsOnPage = 0;
        int m_CurrentPage = 0;
        bool m_TurnAlreadyCast = false;
        int m_ManaRemaining = 0;
        Engine::Transient<Engine::Tween> m_Deactivation;
    };
} // namespace Scripts::UI::CombatScreen
