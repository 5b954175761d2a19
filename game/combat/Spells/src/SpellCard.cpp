/*
 * Supplies a spell card's drawn duration, its description with numbers filled in and its payload,
 * and converts between spell card and general card references. A reference without a card fails on
 * reading level attributes.
 */
#include "game/Spells/SpellCard.h"

#include "engine/core/Random.h"
#include "engine/text/NumberFormat.h"

#include <stdexcept>

namespace Scripts::Cards::Spells
{
    int32_t SpellCardStats::Duration(Korvel::Framework::Core::Randomization::IRandom* random) const
    {
        // An empty or reversed range uses no draw: 2 to 2 gives 2, and 3 to 0 gives 3.
        if (DurationMin >= DurationMax)
            return DurationMin;
        return random != nullptr ? random->Range(DurationMin, DurationMax)
                                 : Engine::Random::Range(DurationMin, DurationMax);
    }

    std::string SpellCard::GetDescription(const SpellCardStats& stats) const
    {
        const std::string text = Description();
        const SpellCardType* type = SpellType();
        const bool additional = type != nullptr && type->HasAdditionalParam;
        // Value 20 with DurationMin 3 fills {0} with 20 and {1} with 3. The minimum is used, not a
        // draw, so the text stays the same between calls.
        if ((additional || stats.DurationMin > 1) && stats.Value > 0)
            return Engine::Text::Format(text, {stats.Value, stats.DurationMin});
        if (!additional && stats.Value > 0)
            return Engine::Text::Format(text, {stats.Value});
        // With no positive value the duration moves to {0}, so the card's text must number its
        // placeholders accordingly.
        if (additional && stats.Value <= 0)
            return Engine::Text::Format(text, {stats.DurationMin});
        return text;
    }

    std::shared_ptr<GameCardPayload> SpellCard::CreatePayload() const
    {
        auto payload = std::make_shared<SpellCardPayload>();
        FillPayload(*payload);
        return payload;
    }

    const SpellCardStats& SpellCardReference::GetLevelAttributes(int32_t level) const
    {
        const std::shared_ptr<SpellCard> card = Asset();
        if (card == nullptr)
            throw std::runtime_error("The spell card reference has no card asset.");
        return card->GetLevelAttributes(level);
    }

    GameCardReference<> SpellCardReference::ToGameCardReference() const
    {
        return GameCardReference<>(std::static_pointer_cast<GameCard>(Asset()));
    }

    SpellCardReference SpellCardReference::FromGameCardReference(const GameCardReference<>& reference)
    {
        // A card of another kind casts to null, and GetLevelAttributes throws for a reference
        // without a card.
        return SpellCardReference(std::dynamic_pointer_cast<SpellCard>(reference.Asset()));
    }
} // namespace Scripts::Cards::Spells
