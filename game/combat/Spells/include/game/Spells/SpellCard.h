#pragma once

#include "engine/reflect/Describe.h"
#include "game/Cards/GameCardPayload.h"
#include "game/Cards/GameCardReference.h"
#include "game/Cards/GameCardWithAttributes.h"
#include "game/Spells/SpellCardStats.h"
#include "game/Spells/SpellCardType.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Scripts::Cards::Spells
{
    // What the card catalogue keeps of a spell card: the fields of every card.
    class SpellCardPayload : public GameCardPayload
    {
    public:
        ENGINE_DECLARE_BASES(SpellCardPayload, GameCardPayload);
    };

    // The collectable side of a hero spell: its type and its values per level. Cards are equal by
    // id.
    class SpellCard : public GameCardWithAttributes<SpellCardStats>
    {
    public:
        KORVEL_SETTING(SpellCard, GameCardWithAttributes<SpellCardStats>);

        // The card type as a spell type; none for another kind of type.
        const SpellCardType* SpellType() const { return dynamic_cast<const SpellCardType*>(Type()); }

        // The description text as a format: {0} the value and {1} the duration when the type
        // shows a second number (or the duration is above 1) and the value is positive; {0} the
        // value for a type without one; {0} the duration when only the type's number is left;
        // otherwise the text as it stands.
        std::string GetDescription(const SpellCardStats& stats) const;

        friend bool operator==(const SpellCard& a, const SpellCard& b) { return a.Id() == b.Id(); }
        size_t GetHashCode() const { return std::hash<int32_t>{}(Id()); }

    protected:
        // The catalogue entry with this card kind's own payload class.
        std::shared_ptr<GameCardPayload> CreatePayload() const override;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<SpellCard>("SpellCard").Base<GameCardWithAttributes<SpellCardStats>>();
        }
    };

    // A reference to a spell card.
    class SpellCardReference : public GameCardReference<SpellCard, SpellCardPayload>
    {
    public:
        using GameCardReference<SpellCard, SpellCardPayload>::GameCardReference;

        // The card's values at a level (loads the card; clamped to its levels).
        const SpellCardStats& GetLevelAttributes(int32_t level) const;

        // The plain reference, always built from the loaded card.
        GameCardReference<> ToGameCardReference() const;
        // A spell reference to the plain reference's card when that is a spell card, else to none.
        static SpellCardReference FromGameCardReference(const GameCardReference<>& reference);
    };
} // namespace Scripts::Cards::Spells

template <> constexpr auto Engine::Reflect::Describe<Scripts::Cards::Spells::SpellCardPayload>()
{
    using T = Scripts::Cards::Spells::SpellCardPayload;
    return Record<T>("SpellCardPayload").Base<Scripts::Cards::GameCardPayload>();
}
