#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Components/Panels/GenericItemPanel.h"
#include "game/Spells/DynamicHeroSpell.h"
#include "game/UI/CombatScreen/HeroSpellBookPanel.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::CardScreens
{
    using SpellPtr = std::shared_ptr<Spells::DynamicHeroSpell>;

    // The spells of one spell level.
    struct LibrarySpells
    {
        int Level = 0;
        std::vector<SpellPtr> Spells;
    };

    // One spell level of the library: its spells in a paged book, greyed out while the hero's
    // magic is below the level.
    class SpellChosePanel : public Engine::Behaviour<SpellChosePanel>
    {
    public:
        Engine::ObjectRef<Engine::UI::Text> SpellLevel;
        Engine::ObjectRef<Scripts::UI::CombatScreen::HeroSpellBookPanel> SpellBookPanel;
        Engine::ObjectRef<Engine::SceneObject> UnavailablePanel;
        Engine::Event<SpellChosePanel*, SpellPtr> OnSpellClick;

        void Setup(std::vector<SpellPtr> spells, int level);
        void Refresh(int magiStat);
        int Level() const { return spellLevel; }

    protected:
        void OnDestroy() override;

    private:
        void SpellClicked(Scripts::UI::CombatScreen::SpellSlot* slot, SpellPtr spell);

        int spellLevel = 0;
        bool m_Listening = false;
    };

    // The library by spell level; each level's taps are passed on.
    class SpellLibraryPanel
        : public Engine::Behaviour<SpellLibraryPanel, Korvel::Framework::Components::Panels::GenericItemPanel<
                                                          LibrarySpells, SpellChosePanel>>
    {
    public:
        Engine::Event<SpellChosePanel*, SpellPtr> OnSpellClick;

        // Greys out the levels the hero's magic does not reach.
        void SetMagicStat(int statValue);

    protected:
        void SetupPrefab(const LibrarySpells& setupObject, SpellChosePanel* prefab) override;
        void OnDestroy() override;

    private:
        void LevelSpellClicked(SpellChosePanel* sender, SpellPtr spell) { OnSpellClick.Invoke(sender, spell); }
    };

    // One spell in full with the button that adds it; a locked spell shows no cost.
    class SpellInfoDetail : public Engine::Behaviour<SpellInfoDetail>
    {
    public:
        Engine::ObjectRef<Engine::UI::Text> SpellName;
        Engine::ObjectRef<Engine::UI::Text> SpellDescription;
        Engine::ObjectRef<Engine::UI::Text> SpellCost;
        Engine::ObjectRef<Engine::UI::Image> SpellIcon;
        Engine::ObjectRef<Engine::UI::Button> AdddButton;

        void SetSpell(SpellPtr spell, bool isUnlocked, float cost);
        const SpellPtr& Spell() const { return m_Spell; }

    private:
        SpellPtr m_Spell;
    };
} // namespace Scripts::Runtime::CardScreens
