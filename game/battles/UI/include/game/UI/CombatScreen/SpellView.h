/*
 * Holds one spell for a view and turns clicks on it into events that carry the view and the spell.
 * ShowSpell stores the spell and resets the look to available, and SetRemainingMana may then grey
 * it out, so the mana must be given after the spell. Self is the class that derives from this
 * template, which lets the events pass a typed sender without a virtual call.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Text.h"
#include "game/CardWidgets/GameCardHeader.h"
#include "game/Spells/DynamicHeroSpell.h"
#include "game/UI/CombatScreen/SpellAvailability.h"

#include <memory>

namespace Scripts::UI::CombatScreen
{
    using SpellPtr = std::shared_ptr<Scripts::Runtime::Spells::DynamicHeroSpell>;

    // What every spell view shows: the card, its cost, and the unavailable look when the mana
    // does not pay it; its clicks are raised with the view itself as sender.
    template <typename Self> class SpellView : public Engine::Component
    {
    public:
        Engine::ObjectRef<Scripts::Runtime::Screens::GameCardHeader> CardDetails;
        Engine::ObjectRef<Engine::UI::Text> Cost;
        Engine::ObjectRef<Engine::SceneObject> UnavailablePanel;
        SpellMaterials DesaturateOnUnactive;
        float DeactivatedBrightness = -0.2f;

        Engine::Event<Self*, SpellPtr> OnSpellClick;
        Engine::Event<Self*, SpellPtr> OnSpellInfoClick;

        void SetRemainingMana(int mana)
        {
            // This only ever marks the spell unavailable. With a cost of 5, passing 3 and later 8
            // leaves the mark in place until ShowSpell runs again.
            if (m_Spell)
                MarkSpellUnavailable(mana, m_Spell->ManaCost(), DesaturateOnUnactive, UnavailablePanel.Get(),
                                     DeactivatedBrightness);
        }

        void OnClick()
        {
            // The cast is valid only if Self derives from SpellView<Self>. HeroSpellSlot inherits
            // through HeroSpellPrefab, so its sender arrives as a HeroSpellPrefab pointer.
            if (!OnSpellClick.Empty())
                OnSpellClick.Invoke(static_cast<Self*>(this), m_Spell);
        }

        void InfoClick()
        {
            if (!OnSpellInfoClick.Empty())
                OnSpellInfoClick.Invoke(static_cast<Self*>(this), m_Spell);
        }

        const SpellPtr& Spell() const { return m_Spell; }

    protected:
        SpellView() = default;
        SpellView(const SpellView&) = default;

        // Keeps the spell and shows it available.
        void ShowSpell(SpellPtr spell)
        {
            m_Spell = std::move(spell);
            // With a null spell the header keeps the previous card, while the cost below becomes
            // 0.
            if (auto* header = CardDetails.Get(); header != nullptr && m_Spell)
                header->Show(m_Spell->Card.get());
            if (auto* cost = Cost.Get())
                cost->SetText(Engine::Text::Format("{0}", {m_Spell ? m_Spell->ManaCost() : 0}));
            ShowSpellAvailable(DesaturateOnUnactive, UnavailablePanel.Get());
        }

        SpellPtr m_Spell;
    };
} // namespace Scripts::UI::CombatScreen
