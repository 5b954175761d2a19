/*
 * Tests units and unit templates against conditions on player, fraction, rarity, size and type,
 * and joins several conditions with And or Or. The rarity, size and type tests on a live unit pass
 * its template to the template overload, so both give the same answer. UnitConditions runs its
 * list through one Combine helper and finds out by dynamic_cast which template tests a condition
 * offers. The descriptions of the single conditions are joined into one text for display.
 */
#include "game/Units/UnitConditions.h"

#include "engine/text/NumberFormat.h"
#include "game/Heroes/Fraction.h"
#include "game/Presentation/CombatModificatorViewContext.h"
#include "game/Spells/ConditionTexts.h"
#include "game/Spells/SpellCondition.h"
#include "game/Units/UnitType.h"

#include <functional>

namespace Scripts::Runtime::Units
{
    namespace Texts = Spells::ConditionTexts;

    bool PlayerNumberCondition::IsConditionMet(const IUnit* unit) const
    {
        return unit != nullptr && unit->PlayerNumber() == PlayerNumber;
    }

    // The template plays no part here; a template has no owner, so the caller passes the player
    // number.
    bool PlayerNumberCondition::IsConditionMet(const IUnitTemplate*, int playerNumber)
    {
        return playerNumber == PlayerNumber;
    }

    std::string PlayerNumberCondition::GetDescription() const
    {
        return Engine::Text::Format("Player {0}", {PlayerNumber});
    }

    bool UnitFractionCondition::IsConditionMet(const IUnit* unit) const
    {
        const Heroes::Fraction* own = unit != nullptr ? unit->Fraction() : nullptr;
        // Fractions are compared by id, so two separate objects for one fraction match. A missing
        // fraction on either side means not met.
        return own != nullptr && Fraction.Get() != nullptr && own->Id() == Fraction->Id();
    }

    bool UnitFractionCondition::IsConditionMet(const IUnitTemplate* unitTemplate) const
    {
        return unitTemplate != nullptr && Heroes::SameFraction(Fraction.Get(), unitTemplate->UnitFraction());
    }

    std::string UnitFractionCondition::GetDescription() const
    {
        return Fraction.Get() != nullptr ? Fraction->DisplayName() : std::string();
    }

    void UnitFractionCondition::FillViewContext(Presentation::CombatModificatorViewContext& context)
    {
        if (Fraction.Get() != nullptr)
            context.WithSprite(Fraction->Icon(), Presentation::PanelPlacement::Begin);
    }

    bool UnitRarityCondition::IsConditionMet(const IUnit* unit) const
    {
        // The template may be null; the overload called here answers false for that.
        return unit != nullptr && IsConditionMet(unit->Template().get());
    }

    bool UnitRarityCondition::IsConditionMet(const IUnitTemplate* unitTemplate) const
    {
        // With no rarity set the condition is never met, rather than matching all units.
        return unitTemplate != nullptr && Rarity.Get() != nullptr && Rarity->Value == unitTemplate->Rarity();
    }

    std::string UnitRarityCondition::GetDescription() const
    {
        return Rarity.Get() != nullptr ? Rarity->DisplayName() : std::string();
    }

    bool UnitSizeCondition::IsConditionMet(const IUnit* unit) const
    {
        return unit != nullptr && IsConditionMet(unit->Template().get());
    }

    bool UnitSizeCondition::IsConditionMet(const IUnitTemplate* unitTemplate) const
    {
        return unitTemplate != nullptr && unitTemplate->UnitSize() == UnitSize;
    }

    std::string UnitSizeCondition::GetDescription() const
    {
        // Sizes below 2 count as small, and 2 or more as large.
        return UnitSize < 2 ? "Small" : "Large Units";
    }

    bool UnitTypeCondition::IsConditionMet(const IUnit* unit) const
    {
        return unit != nullptr && IsConditionMet(unit->Template().get());
    }

    bool UnitTypeCondition::IsConditionMet(const IUnitTemplate* unitTemplate) const
    {
        return unitTemplate != nullptr && UnitType.Get() != nullptr && Equals(UnitType.Get(), unitTemplate->UnitType());
    }

    std::string UnitTypeCondition::GetDescription() const
    {
        return UnitType.Get() != nullptr ? UnitType->DisplayName() : std::string();
    }

    void UnitTypeCondition::FillViewContext(Presentation::CombatModificatorViewContext& context)
    {
        // Hands over the icon's key, where the fraction condition hands over the icon itself.
        if (UnitType.Get() != nullptr)
            context.WithSpriteReference(UnitType->IconReference.Key(), Presentation::PanelPlacement::Begin);
    }

    namespace
    {
        template <typename Test>
        bool Combine(Heroes::ConditionType type, const UnitConditions::ConditionList& conditions, Test test)
        {
            // Doubles as the result when the loop finds nothing decisive: And ends true once no
            // condition failed, Or ends false once none was met. An empty list is therefore met
            // for And and not met for Or.
            const bool all = type == Heroes::ConditionType::And;
            for (const auto& condition : conditions)
            {
                // A null entry counts as not met: it fails an And list, and an Or list passes over
                // it.
                const bool met = condition != nullptr && test(*condition);
                if (all && !met)
                    return false;
                if (!all && met)
                    return true;
            }
            return all;
        }

        // A condition may offer a template test, a test that also takes the player number, or
        // both, and meeting one is enough. With neither, it cannot be judged from a template and
        // counts as not met.
        bool MetByTemplate(UnitCondition& condition, const IUnitTemplate* unitTemplate, int playerNumber)
        {
            // A failed template test does not return; it falls through to the player test.
            if (auto* templates = dynamic_cast<IUnitTemplateCondition*>(&condition))
                if (templates->IsConditionMet(unitTemplate))
                    return true;
            if (auto* players = dynamic_cast<HexCore::IPlayerUnitTemplateCondition*>(&condition))
                return players->IsConditionMet(unitTemplate, playerNumber);
            return false;
        }
    } // namespace

    bool UnitConditions::IsConditionMet(const IUnit* unit) const
    {
        return Combine(ConditionType, Conditions,
                       [unit](const UnitCondition& condition) { return condition.IsConditionMet(unit); });
    }

    bool UnitConditions::IsConditionMet(const IUnitTemplate* unitTemplate, int playerNumber) const
    {
        // The player-number test is a non-const method, so the const that Combine adds has to be
        // cast away.
        return Combine(ConditionType, Conditions,
                       [unitTemplate, playerNumber](const UnitCondition& condition)
                       { return MetByTemplate(const_cast<UnitCondition&>(condition), unitTemplate, playerNumber); });
    }

    std::string UnitConditions::GetDescription() const
    {
        if (Conditions.empty())
            return Texts::DescribeAll("Captions/Units");
        std::vector<std::string> texts;
        // A null condition adds an empty text, so the list keeps one entry per condition.
        for (const auto& condition : Conditions)
            texts.push_back(condition != nullptr ? condition->GetDescription() : std::string());
        // The singular caption needs exactly one condition, and that condition must say it
        // concerns a single unit.
        const bool single = Conditions.size() == 1 && Conditions.front() != nullptr && Conditions.front()->SingleUnit();
        return Texts::Describe(texts, Texts::JoinWord(m_LocalizedJoin), single ? "Captions/Unit" : "Captions/Units");
    }

    std::string UnitConditions::GetTranslation(Heroes::ConditionType type)
    {
        return Texts::GetTranslation(type);
    }

    bool UnitConditions::Equals(const UnitConditions& other) const
    {
        // The join type counts too: the same conditions under And and under Or are not equal.
        return ConditionType == other.ConditionType && Spells::SameConditionObjects(&Conditions, &other.Conditions);
    }

    size_t UnitConditions::GetHashCode() const
    {
        return std::hash<const void*>{}(&Conditions) ^ static_cast<size_t>(static_cast<int32_t>(ConditionType) * 397);
    }
} // namespace Scripts::Runtime::Units
