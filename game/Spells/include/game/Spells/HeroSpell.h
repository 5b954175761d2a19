#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Settings/SettingObject.h"
#include "game/Spells/ISpell.h"
#include "game/Spells/SpellCard.h"
#include "game/Spells/SpellType.h"

#include <cstdint>
#include <string>

namespace Scripts::Runtime::Spells
{
    // A spell's definition asset, tied to its spell card: its id and name are the card's. What the
    // spell does in battle is its kind's: a plain asset casts nothing.
    class HeroSpell : public Korvel::Framework::Settings::SettingObject, public ISpell
    {
    public:
        KORVEL_SETTING(HeroSpell, Korvel::Framework::Settings::SettingObject);

        Scripts::Cards::Spells::SpellCardReference CardReference;
        Spells::SpellType Type = Spells::SpellType::Attack;

        int32_t Id() const override { return CardReference.Id(); }
        // The card's name; empty without a card.
        virtual std::string CardName() const { return CardReference.Name(); }
        Spells::SpellType SpellType() const override { return Type; }
        Engine::Task<void> CastAsync(const SpellContext&, Engine::CancellationToken, bool) override { co_return; }

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<HeroSpell>("HeroSpell")
                .Base<Korvel::Framework::Settings::SettingObject>()
                .Field("CardReference", &HeroSpell::CardReference)
                .Field("Type", &HeroSpell::Type);
        }
    };
} // namespace Scripts::Runtime::Spells
