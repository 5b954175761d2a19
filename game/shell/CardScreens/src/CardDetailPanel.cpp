/*
 * Fills one detail page with either a unit or a spell and hides the parts that belong to the other
 * kind. The setters switch the visible parts through ShowKind, then hand the card to the shared
 * header and to the unit or spell page. Child references are looked up on each use, and a missing
 * child is skipped while the rest is still filled. Ability clicks are followed between OnEnable
 * and OnDisable.
 */
#include "game/CardScreens/CardDetailPanel.h"

#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Screens/ITooltipService.h"

namespace Scripts::Runtime::CardScreens
{
    void CardDetailPanel::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_TooltipService = context.ServiceLocator().Get<Scripts::Runtime::Screens::ITooltipService>();
        if (auto* spell = SpellDetails.Get())
            spell->Initialize(context);
        if (auto* unit = UnitDetails.Get())
            unit->Initialize(context);
    }

    // Adds the same object and method pair that OnDisable removes, so the two must stay matched or
    // one click would be handled more than once after the panel is enabled again.
    void CardDetailPanel::OnEnable()
    {
        if (auto* unit = UnitDetails.Get())
            if (auto* abilities = unit->AbilitiesPanel.Get())
                abilities->OnAbilityClick.Add({this, &CardDetailPanel::AbilityClicked});
    }

    void CardDetailPanel::OnDisable()
    {
        if (auto* unit = UnitDetails.Get())
            if (auto* abilities = unit->AbilitiesPanel.Get())
                abilities->OnAbilityClick.Remove({this, &CardDetailPanel::AbilityClicked});
    }

    void CardDetailPanel::AbilityClicked(Scripts::Runtime::Screens::AbilityPrefab* ability)
    {
        // The tooltip takes the clicked ability's own transform, so it belongs to that icon and
        // not to the panel.
        if (m_TooltipService != nullptr && ability != nullptr)
            m_TooltipService->Show(ability->Ability().Description, ability->Owner()->GetTransform(), true, false);
    }

    void CardDetailPanel::ShowKind(bool unit)
    {
        // The header serves both kinds, so it is switched on whichever value is passed.
        if (auto* detail = CardDetails.Get())
            detail->Owner()->SetActive(true);
        if (auto* details = UnitDetails.Get())
        {
            details->Owner()->SetActive(unit);
            // The faction may sit with the card's header, away from the unit's page.
            if (auto* faction = details->FractionHeader.Get())
                faction->Owner()->SetActive(unit);
        }
        if (auto* spell = SpellDetails.Get())
            spell->Owner()->SetActive(!unit);
    }

    void CardDetailPanel::SetUnitCard(const ArmyStackCard& card,
                                      std::shared_ptr<Scripts::Runtime::Player::UnitHealingTimer> healingTimer)
    {
        ShowKind(true);
        if (auto* details = UnitDetails.Get())
            details->SetCard(card, std::move(healingTimer));
        // The cast picks the header's overload for a concrete card. A stack without a card leaves
        // the header as it was, though the unit page is still filled.
        if (auto* detail = CardDetails.Get(); detail != nullptr && card.Card != nullptr)
            detail->SetCard(static_cast<const Korvel::Framework::MetaCards::IConcreteCard&>(*card.Card));
    }

    void CardDetailPanel::SetUnitCard(const External_Assets::HexCombat::Scripts::Core::IUnitTemplate& unitTemplate,
                                      const Scripts::Runtime::Cards::Units::ZelvanUnitCard& card)
    {
        ShowKind(true);
        if (auto* details = UnitDetails.Get())
            details->SetCard(unitTemplate, card);
        if (auto* detail = CardDetails.Get(); detail != nullptr && card.Card() != nullptr)
            detail->SetCard(static_cast<const Korvel::Framework::MetaCards::IGameCard&>(*card.Card()));
    }

    void CardDetailPanel::SetSpellCard(const std::shared_ptr<Spells::ZelvanSpellCard>& card)
    {
        // Checked before ShowKind, so an empty card leaves the page on show untouched.
        if (card == nullptr || card->Card() == nullptr)
            return;
        ShowKind(false);
        if (auto* detail = CardDetails.Get())
        {
            detail->SetCard(static_cast<const Korvel::Framework::MetaCards::IConcreteCard&>(*card));
            // Written after the header's SetCard, so this text, built from the card's current
            // attributes, is the one that stays.
            if (auto* description = detail->Description.Get())
                description->SetText(card->Card()->GetDescription(card->CurrentAtributes()));
        }
        if (auto* spell = SpellDetails.Get())
            spell->SetSpell(card);
    }

    void CardDetailPanel::SetSpellCard(const Scripts::Cards::Spells::SpellCard& spell)
    {
        ShowKind(false);
        if (auto* detail = CardDetails.Get())
        {
            detail->SetCard(static_cast<const Korvel::Framework::MetaCards::IGameCard&>(spell));
            // A plain spell carries no progress of its own, so its text is built from the level 1
            // attributes.
            if (auto* description = detail->Description.Get())
                description->SetText(spell.GetDescription(spell.GetLevelAttributes(1)));
        }
        if (auto* details = SpellDetails.Get())
            details->SetSpell(spell);
    }
} // namespace Scripts::Runtime::CardScreens
