#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/core/Color.h"
#include "engine/reflect/ColorJson.h"
#include "engine/reflect/Describe.h"
#include "game/SpellKinds/SpellVisuals.h"
#include "game/Spells/HeroSpell.h"
#include "game/Spells/SpellTarget.h"

#include <memory>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class BattleContext;
}

namespace Scripts::Runtime::Spells
{
    // Casts another targeted spell on every valid target at once, under its own card.
    class MassSpell : public HeroSpell, public SpellVisuals
    {
    public:
        KORVEL_SETTING(MassSpell, HeroSpell);

        // The wrapped spell's available targets; none when it aims at nothing.
        std::vector<SpellTarget> GetTargets(External_Assets::HexCombat::Scripts::Core::BattleContext& context,
                                            int playerNumber);
        // Any context.
        Engine::Task<void> CastAsync(const SpellContext& context, Engine::CancellationToken token,
                                     bool silent) override;

        static constexpr float FlashSeconds = 0.7f;

        // Tint of the battle's full-screen flash at each cast.
        Engine::Color FadeColor{0.0f, 0.0f, 0.0f, 1.0f};
        // The spell cast on every target (a spell asset's address in designer files).
        Engine::AssetLink<HeroSpell> OriginalSpell;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<MassSpell>("MassSpell")
                .Base<HeroSpell>()
                .Field("FadeColor", &MassSpell::FadeColor)
                .Field("OriginalSpell", &MassSpell::OriginalSpell)
                .Field("SpellEffect", &MassSpell::SpellEffect);
        }
    };
} // namespace Scripts::Runtime::Spells
