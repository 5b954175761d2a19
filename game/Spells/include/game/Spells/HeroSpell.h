#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Settings/SettingObject.h"
#include "game/Spells/ISpell.h"
#include "game/Spells/SpellCard.h"

#include <cstdint>

namespace Scripts::Runtime::Spells
{
    // A spell's definition asset, tied to its spell card: its id is the card's. What the spell
    // does in battle comes with the spell kinds.
    class HeroSpell : public Korvel::Framework::Settings::SettingObject, public ISpell
    {
    public:
        KORVEL_SETTING(HeroSpell, Korvel::Framework::Settings::SettingObject);

        Scripts::Cards::Spells::SpellCardReference CardReference;

        int32_t Id() const override { return CardReference.Id(); }

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<HeroSpell>("HeroSpell")
                .Base<Korvel::Framework::Settings::SettingObject>()
                .Field("CardReference", &HeroSpell::CardReference);
        }
    };
} // namespace Scripts::Runtime::Spells
