#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/Settings/SettingObject.h"
#include "game/Spells/ISpell.h"
#include "game/Spells/SpellCard.h"
#include "game/Spells/SpellType.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Engine
{
    class Transform;
}

namespace Scripts::Runtime::Spells
{
    // A spell's definition asset, tied to its spell card: its id, name and values per level are
    // the card's, and two assets of one card are the same spell. What the spell does in battle
    // is its kind's: a plain asset casts nothing.
    class HeroSpell : public Korvel::Framework::Settings::SettingObject, public virtual ISpell
    {
    public:
        KORVEL_SETTING(HeroSpell, Korvel::Framework::Settings::SettingObject);

        // The card's id (0 without a card).
        int32_t Id() const override { return CardReference.Id(); }
        // Writes the id into the loaded card.
        void SetId(int32_t id);
        // The card's name; empty without a card. (The engine's Name is the asset's name.)
        virtual std::string CardName() const { return CardReference.Label(); }
        const HeroSpell* Definition() const override { return this; }
        Spells::SpellType SpellType() const override { return Type; }
        // The card's values at a level; none without a card.
        const ::Scripts::Cards::Spells::SpellCardStats* GetLevelAttributes(int32_t level) const;

        // The cast's visual from `from` to `to`. The visuals are the kinds' (they live with the
        // effect objects); the plain spell shows none and completes at once.
        virtual Engine::Task<void> CastEffect(Engine::Transform* from, Engine::Transform* to,
                                              Engine::CancellationToken token);
        Engine::Task<void> CastAsync(const SpellContext&, Engine::CancellationToken, bool) override { co_return; }

        // Any spell asset with the same id.
        bool Equals(const HeroSpell* other) const { return other != nullptr && other->Id() == Id(); }
        friend bool operator==(const HeroSpell& a, const HeroSpell& b) { return &a == &b || a.Equals(&b); }
        size_t GetHashCode() const { return static_cast<size_t>(static_cast<uint32_t>(Id())); }

        Engine::AssetLink<Engine::SpriteAsset> Icon;
        Scripts::Cards::Spells::SpellCardReference CardReference;
        Spells::SpellType Type = Spells::SpellType::Attack;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<HeroSpell>("HeroSpell")
                .Base<Korvel::Framework::Settings::SettingObject>()
                .Field("Icon", &HeroSpell::Icon)
                .Field("CardReference", &HeroSpell::CardReference)
                .Field("Type", &HeroSpell::Type);
        }
    };

    // Spell equality on possibly missing spells: the same object, or two present equal spells.
    inline bool SameSpell(const HeroSpell* a, const HeroSpell* b)
    {
        if (a == b)
            return true;
        return a != nullptr && b != nullptr && *a == *b;
    }

    // A designer pairing of a spell with a resistance to it in percent.
    struct SpellResistance
    {
        std::shared_ptr<HeroSpell> Spell;
        int32_t Resistance = 100;
    };
} // namespace Scripts::Runtime::Spells

template <> struct std::hash<Scripts::Runtime::Spells::HeroSpell>
{
    size_t operator()(const Scripts::Runtime::Spells::HeroSpell& spell) const { return spell.GetHashCode(); }
};
