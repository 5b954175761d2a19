/*
 * Shows the player's heroes as a sorted list of cards and passes on clicks on those the battle
 * allows. ShowSelector stores the battle's modifiers, sorts the heroes with them and has the views
 * created; each view is then drawn with its bonus icons, restriction and selection mark. A click
 * is checked against the same modifiers before listeners hear of it, and the marks are renewed
 * after they have run. Initialize has to come first, since the list is read from the player heroes
 * service, and DeInitialize takes back the click handlers added to the views.
 */
#include "game/PreFightPopup/HeroSelector.h"
#include "game/PreFightPopup/HeroRestriction.h"

#include "engine/core/SceneObject.h"
#include "framework/Core/Guard.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Combat/Players/Hero.h"
#include "game/Combat/Players/HeroConstrain.h"
#include "game/CombatModificators/CombatModifiersPanel.h"
#include "game/HeroCards/IPlayerHeroes.h"
#include "game/Units/UnitTemplateConstrains.h"

#include <algorithm>
#include <tuple>

namespace Scripts::Screens::PreFightPopup
{
    namespace
    {
        int32_t FactionId(const External_Assets::HexCombat::Scripts::Core::Players::Hero& hero)
        {
            // Id 0 stands for a hero with no faction, as in the restriction check.
            const auto* faction = hero.GetFraction();
            return faction != nullptr ? faction->Id() : 0;
        }
    } // namespace

    void HeroSelector::Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context)
    {
        m_PlayerHeroes = context.ServiceLocator().Get<Scripts::Runtime::Player::IPlayerHeroes>();
        Korvel::Framework::Core::Guard::ThrowIfNull(m_PlayerHeroes);
    }

    void HeroSelector::DeInitialize()
    {
        // Every view that was given a handler in SetupPrefab is in this list, so each one can be
        // released here. Clearing it afterwards leaves nothing to do for a second call.
        for (HeroCardPrefab* view : *m_Listened)
            view->OnCardClick.Remove(
                Engine::Delegate<void(HeroCardPrefab*, IPlayerHero*)>(this, &HeroSelector::CardClicked));
        m_Listened->clear();
    }

    void HeroSelector::ShowSelector(std::shared_ptr<HeroFactionModifiers> modifiers)
    {
        // Stored before anything else, because both the sort key and the drawing of each card ask
        // IsHeroRestricted, which reads this field.
        m_HeroFactionModifiers = std::move(modifiers);
        std::vector<SelectorHero> heroes;
        if (m_PlayerHeroes != nullptr)
            for (const auto& hero : m_PlayerHeroes->PlayerHeroes())
                if (hero != nullptr)
                    heroes.push_back({hero});

        // Tuples compare from left to right, so being allowed outweighs everything else, then
        // level, rank and rarity. An allowed hero of level 3 gives (true, 3, ...) and goes before
        // a barred one of level 10 with (false, 10, ...), because the list is sorted from greatest
        // to least.
        auto key = [this](const SelectorHero& item)
        {
            const auto* rarity = item.Hero->Rarity();
            return std::make_tuple(!IsHeroRestricted(item.Hero->Hero()), item.Hero->Level(), item.Hero->Rank(),
                                   rarity != nullptr ? rarity->Value : 0);
        };
        // The stable sort keeps heroes with equal keys in the order the service lists them, so
        // cards do not swap places between two openings.
        std::stable_sort(heroes.begin(), heroes.end(),
                         [&key](const SelectorHero& left, const SelectorHero& right)
                         { return key(left) > key(right); });

        Create(heroes);
        Owner()->SetActive(true);
    }

    void HeroSelector::Hide()
    {
        Owner()->SetActive(false);
    }

    bool HeroSelector::IsHeroRestricted(const Hero* hero) const
    {
        // The namespace has to be written out: inside the class the plain name finds this member,
        // which hides the free function.
        return PreFightPopup::IsHeroRestricted(m_HeroFactionModifiers.get(), hero);
    }

    std::shared_ptr<External_Assets::HexCombat::Scripts::Core::ICombatModification> HeroSelector::
        GetFirstHeroRestriction() const
    {
        return PreFightPopup::GetFirstHeroRestriction(m_HeroFactionModifiers.get());
    }

    // Subscribes the view and then draws it. UpdatePrefab only draws, so a view that is reused
    // does not get a second handler and report one click twice.
    void HeroSelector::SetupPrefab(const SelectorHero& hero, HeroCardPrefab* view)
    {
        view->OnCardClick.Add(Engine::Delegate<void(HeroCardPrefab*, IPlayerHero*)>(this, &HeroSelector::CardClicked));
        m_Listened->push_back(view);
        ShowHero(hero, view);
    }

    void HeroSelector::UpdatePrefab(const SelectorHero& hero, HeroCardPrefab* view)
    {
        ShowHero(hero, view);
    }

    // Reused views keep their place among the children: put each at its place in the order.
    void HeroSelector::SetupPrefab(const SelectorHero& hero, HeroCardPrefab* view, int index)
    {
        view->Owner()->SetSiblingIndex(index);
        SetupPrefab(hero, view);
    }

    void HeroSelector::UpdatePrefab(const SelectorHero& hero, HeroCardPrefab* view, int index)
    {
        view->Owner()->SetSiblingIndex(index);
        UpdatePrefab(hero, view);
    }

    // Goes through the children of the content object, so the result follows the order on screen.
    // Children that are inactive, destroyed or without a card component are left out.
    std::vector<HeroSelector::HeroCardPrefab*> HeroSelector::ShownViews() const
    {
        std::vector<HeroCardPrefab*> shown;
        if (Engine::SceneObject* content = PanelContent.Get())
            for (Engine::SceneObject* child : content->Children())
                if (child->ActiveSelf() && !child->IsDestroyed())
                    if (auto* view = child->GetComponent<HeroCardPrefab>())
                        shown.push_back(view);
        return shown;
    }

    void HeroSelector::ShowHero(const SelectorHero& hero, HeroCardPrefab* view)
    {
        view->SetHeroCard(hero.Hero.get());
        ShowFactionModifications(hero, view);
        const auto* current = m_PlayerHeroes != nullptr ? m_PlayerHeroes->PlayerHero() : nullptr;
        view->SetSelected(current != nullptr && current->CardId() == hero.Id());
    }

    // Views are reused for other heroes, so the icons are cleared first, and the portrait's
    // saturation is set in both the barred and the allowed case.
    void HeroSelector::ShowFactionModifications(const SelectorHero& hero, HeroCardPrefab* view)
    {
        auto* panel =
            view->Owner()->GetComponentInChildren<Scripts::UI::CombatModificators::CombatModifiersPanel>(true);
        if (panel == nullptr)
            return;
        panel->Create({});
        if (m_HeroFactionModifiers == nullptr)
            return;
        const auto& modifiers = *m_HeroFactionModifiers;
        const Hero* definition = hero.Hero->Hero();
        if (definition != nullptr && modifiers.BonusFractions.has_value() && modifiers.FactionBuffs.has_value())
        {
            const int32_t faction = FactionId(*definition);
            const bool bonus = std::any_of(modifiers.BonusFractions->begin(), modifiers.BonusFractions->end(),
                                           [faction](const auto& listed) { return listed && listed->Id() == faction; });
            // A bonus faction brings all the battle's buffs with it, not one chosen for that
            // faction.
            if (bonus)
                for (const auto& buff : *modifiers.FactionBuffs)
                    if (buff != nullptr)
                        panel->Add(buff);
        }
        auto* icon = view->Header.Icon.Get();
        if (IsHeroRestricted(definition))
        {
            if (auto restriction = GetFirstHeroRestriction())
                panel->Add(restriction);
            // Saturation -1 turns the portrait grey, and 0 gives it back its normal colours.
            if (icon != nullptr)
                icon->SetSaturation(-1);
        }
        else if (icon != nullptr)
            icon->SetSaturation(0);
    }

    // A click on a barred hero ends here without a sound to the listeners, so they need not check
    // the restriction again.
    void HeroSelector::CardClicked(HeroCardPrefab* view, IPlayerHero* hero)
    {
        if (hero == nullptr || IsHeroRestricted(hero->Hero()))
            return;
        OnCardClick.Invoke(view, hero);
        // Comes after the listeners, because one of them may have changed the current hero, and
        // the marks are read from the service anew.
        MarkCurrentHero();
    }

    void HeroSelector::MarkCurrentHero()
    {
        const auto* current = m_PlayerHeroes != nullptr ? m_PlayerHeroes->PlayerHero() : nullptr;
        for (HeroCardPrefab* view : *m_Instances)
            view->SetSelected(current != nullptr && current->CardId() == view->Id());
    }
} // namespace Scripts::Screens::PreFightPopup
