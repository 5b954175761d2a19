/*
 * Validates unit cards, answers questions about a card through its reference, and resolves
 * promoted variants. Most reference queries give GetValue one reader for a payload, one for the
 * card itself and a fallback. CreatePayload writes the fields those payload readers use, so a fact
 * added to one side has to be added to the other. Level stats and variants are not in the payload
 * readers and need the card asset.
 */
#include "game/UnitCards/UnitCard.h"

#include "game/Units/UnitType.h"

#include <sstream>
#include <stdexcept>
#include <string>

namespace Scripts::Cards
{
    namespace
    {
        // Null both when the card has no type and when its type is not a unit type, so callers
        // must check before reading flags.
        const Scripts::Runtime::Units::UnitType* UnitTypeOf(const UnitCard& card)
        {
            return dynamic_cast<const Scripts::Runtime::Units::UnitType*>(card.Type());
        }

        // Checks one number of a card; written so that NaN fails as well.
        class CardValueCheck
        {
        public:
            explicit CardValueCheck(const UnitCard& card) : m_Card(card) {}

            void Above(const std::string& field, double value, double bound) const
            {
                if (!(value > bound))
                    Refuse(field, value, "above " + Text(bound));
            }
            void AtLeast(const std::string& field, double value, double bound) const
            {
                if (!(value >= bound))
                    Refuse(field, value, "at least " + Text(bound));
            }

        private:
            static std::string Text(double value)
            {
                std::ostringstream text;
                text << value;
                return text.str();
            }

            // Names the card, the field and the broken bound. A Health of 0 on the first level
            // reads "field m_CardLevelAttributes[0].Health: 0 is out of range (it must be above
            // 0)".
            [[noreturn]] void Refuse(const std::string& field, double value, const std::string& range) const
            {
                throw std::runtime_error("the unit card '" + m_Card.Name() + "', field " + field + ": " + Text(value) +
                                         " is out of range (it must be " + range + ")");
            }

            // Held by reference, so a check must not outlive the card it examines.
            const UnitCard& m_Card;
        };
    } // namespace

    // Throws at the first value out of range, so later problems show up only once earlier ones are
    // corrected. Health and Movement must be positive; the other checked numbers may be 0.
    void UnitCard::CheckValues() const
    {
        if (m_CardLevelAttributes.empty())
            throw std::runtime_error("the unit card '" + Name() +
                                     "', field m_CardLevelAttributes: a unit card needs at least one level");
        const CardValueCheck check(*this);
        for (size_t i = 0; i < m_CardLevelAttributes.size(); ++i)
        {
            const Scripts::Runtime::Units::UnitStats& level = m_CardLevelAttributes[i];
            const std::string at = "m_CardLevelAttributes[" + std::to_string(i) + "].";
            check.Above(at + "Health", level.Health, 0);
            check.Above(at + "Movement", level.Movement, 0);
            check.AtLeast(at + "Attack", level.Attack, 0);
            check.AtLeast(at + "Defense", level.Defense, 0);
            check.AtLeast(at + "Damage.x", level.Damage.x, 0);
            // The lower end of the damage range is the bound for the upper end: 10 to 10 passes,
            // 10 to 8 is refused. As x was checked just before, y cannot be negative either.
            check.AtLeast(at + "Damage.y", level.Damage.y, level.Damage.x);
            check.AtLeast(at + "AttackRange", level.AttackRange, 0);
            check.AtLeast(at + "ActionPoints", level.ActionPoints, 0);
            check.AtLeast(at + "DefensePoints", level.DefensePoints, 0);
            for (size_t j = 0; j < level.Abilities.size(); ++j)
                check.AtLeast(at + "Abilities[" + std::to_string(j) + "].Chance", level.Abilities[j].Chance, 0);
        }
    }

    int32_t UnitCardReference::Levels() const
    {
        return GetValue([](const UnitCardPayload& p) { return p.Levels; }, [](const UnitCard& c) { return c.Levels(); },
                        int32_t{0});
    }

    // The card side takes two steps, first the fraction and then its id. The fallback is -1,
    // whereas Levels falls back to 0.
    int32_t UnitCardReference::FractionId() const
    {
        return GetValue([](const UnitCardPayload& p) { return p.FractionId; },
                        [](const UnitCard& c) { return c.GetFraction(); },
                        [](const Scripts::Runtime::Heroes::Fraction& fraction) { return fraction.Id(); }, int32_t{-1});
    }

    // A card whose type is not a unit type counts as not ranged, the same answer as the fallback.
    bool UnitCardReference::Ranged() const
    {
        return GetValue([](const UnitCardPayload& p) { return p.Ranged; },
                        [](const UnitCard& c) { return UnitTypeOf(c) != nullptr && UnitTypeOf(c)->Ranged; }, false);
    }

    bool UnitCardReference::Flying() const
    {
        return GetValue([](const UnitCardPayload& p) { return p.Flying; },
                        [](const UnitCard& c) { return UnitTypeOf(c) != nullptr && UnitTypeOf(c)->Flying; }, false);
    }

    bool UnitCardReference::IsVariant() const
    {
        return GetValue([](const UnitCardPayload& p) { return p.IsVariant; },
                        [](const UnitCard& c) { return c.IsVariant(); }, false);
    }

    bool UnitCardReference::Hidden() const
    {
        return GetValue(
            [](const UnitCardPayload& p) { return p.Hidden; }, [](const UnitCard& c) { return c.GetFraction(); },
            [](const Scripts::Runtime::Heroes::Fraction& fraction) { return fraction.HideFromUser(); }, false);
    }

    // Records the card's answers in a payload, using the same rules as the card readers of the
    // reference, so both sources agree.
    std::shared_ptr<GameCardPayload> UnitCard::CreatePayload() const
    {
        auto payload = std::make_shared<UnitCardPayload>();
        FillPayload(*payload);
        payload->Levels = Levels();
        payload->Ranged = UnitTypeOf(*this) != nullptr && UnitTypeOf(*this)->Ranged;
        payload->Flying = UnitTypeOf(*this) != nullptr && UnitTypeOf(*this)->Flying;
        payload->IsVariant = m_IsVariant;
        // Without a fraction, FractionId and Hidden keep the values a new payload starts with.
        if (const Scripts::Runtime::Heroes::Fraction* fraction = GetFraction())
        {
            payload->FractionId = fraction->Id();
            payload->Hidden = fraction->HideFromUser();
        }
        return payload;
    }

    // Throws when there is no asset, because it returns a reference and has no fallback stats to
    // refer to.
    const Scripts::Runtime::Units::UnitStats& UnitCardReference::GetLevelAttributes(int32_t level) const
    {
        const std::shared_ptr<UnitCard> card = Asset();
        if (card == nullptr)
            throw std::runtime_error("The unit card reference has no card asset.");
        return card->GetLevelAttributes(level);
    }

    // Gives the caller a usable reference in each case: the variant when it exists, otherwise this
    // reference. Without an asset the result is false even for variant 0, which a loaded card
    // answers with true.
    bool UnitCardReference::TryGetVariant(int32_t variant, UnitCardReference& variantCard) const
    {
        const std::shared_ptr<UnitCard> card = Asset();
        if (card == nullptr)
        {
            variantCard = *this;
            return false;
        }
        std::optional<UnitCardReference> found;
        // Accepting null makes the card report itself as an empty optional, which the next line
        // replaces with this reference. That avoids copying the whole card just to refer to it.
        const bool exists = card->TryGetVariant(variant, found, true);
        variantCard = found.has_value() ? *found : *this;
        return exists;
    }

    // Variants are numbered from 1 and 0 means the card itself. With two variants, 0 gives the
    // card and true, 2 gives the second variant and true, and 3 gives the card and false.
    bool UnitCard::TryGetVariant(int32_t variant, std::optional<UnitCardReference>& variantCard, bool acceptsNull) const
    {
        // Expresses "the card itself" in the form the caller chose: an empty optional, or a
        // reference to a new copy of the card. The copy is a separate object, so later changes to
        // this card do not show in it.
        const auto self = [&]
        {
            if (acceptsNull)
                variantCard.reset();
            else
                variantCard = UnitCardReference(std::make_shared<UnitCard>(*this));
        };
        if (variant < 1)
        {
            self();
            return true;
        }
        // The number is at least 1 here, so the cast cannot wrap and the index below starts at 0.
        if (static_cast<size_t>(variant) <= m_CardVariants.size())
        {
            variantCard = m_CardVariants[static_cast<size_t>(variant - 1)];
            return true;
        }
        self();
        return false;
    }
} // namespace Scripts::Cards
