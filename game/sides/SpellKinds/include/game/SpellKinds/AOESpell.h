#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/core/Vector3.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/VectorJson.h"
#include "game/SpellKinds/SpellVisuals.h"
#include "game/Spells/HeroSpell.h"
#include "game/Spells/IAreaSpell.h"
#include "game/Spells/ICanPreview.h"
#include "game/Units/UnitBuffTemplate.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Spells
{
    class AttackSpell;

    // Covers an area of cells and applies another spell to every unit standing in it, each one
    // resisting more the further it stands from the centre; optionally leaves a debuff on each.
    class AOESpell : public HeroSpell, public IAreaSpell, public ICanPreview, public SpellVisuals
    {
    public:
        KORVEL_SETTING(AOESpell, HeroSpell);

        // The wrapped spell's type.
        Spells::SpellType SpellType() const override;

        std::vector<External_Assets::HexCombat::Scripts::Core::Grid::Cell*> GetAreaOfEffect(
            External_Assets::HexCombat::Scripts::Core::BattleContext& context,
            External_Assets::HexCombat::Scripts::Core::Grid::Cell* targetCell, int playerNumber,
            const ::Scripts::Cards::Spells::SpellCardStats& stats) override;
        std::vector<SpellTarget> GetTargetsInArea(External_Assets::HexCombat::Scripts::Core::BattleContext& context,
                                                  External_Assets::HexCombat::Scripts::Core::Grid::Cell* targetCell,
                                                  int playerNumber,
                                                  const ::Scripts::Cards::Spells::SpellCardStats& stats) override;
        External_Assets::HexCombat::Scripts::Core::AttackPreview CalculatePreview(
            const SpellTarget& target, const ::Scripts::Cards::Spells::SpellCardStats& stats) override;
        virtual float GetDamageModificator(const SpellTarget& target, bool preview);

        Engine::Task<void> CastEffect(Engine::Transform* from, Engine::Transform* to,
                                      Engine::CancellationToken token) override;
        // The spell effect from the origin to the target cell, sized to the area's range.
        Engine::Task<void> SpellCastEffect(External_Assets::HexCombat::Scripts::Core::Grid::Cell* targetCell,
                                           Engine::Transform* from,
                                           const ::Scripts::Cards::Spells::SpellCardStats& stats,
                                           Engine::CancellationToken token);
        Engine::Task<void> CastAsync(const SpellContext& context, Engine::CancellationToken token,
                                     bool silent) override;

        // Designer fields. Empty offsets mean every cell within the range.
        std::vector<Engine::Vector3> SpecificAreaCoordinates;
        // The spell every unit in the area gets (a spell asset's address in designer files).
        Engine::AssetLink<HeroSpell> OriginalSpell;
        int32_t DistanceResistance = 0;
        bool FriendlyFire = false;
        std::shared_ptr<Units::UnitBuffTemplate> Debuff;
        int32_t DebuffValue = 0;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<AOESpell>("AOESpell")
                .Base<HeroSpell>()
                .Field("SpecificAreaCoordinates", &AOESpell::SpecificAreaCoordinates)
                .Field("OriginalSpell", &AOESpell::OriginalSpell)
                .Field("DistanceResistance", &AOESpell::DistanceResistance)
                .Field("FriendlyFire", &AOESpell::FriendlyFire)
                .Field("Debuff", &AOESpell::Debuff)
                .Field("DebuffValue", &AOESpell::DebuffValue)
                .Field("SpellEffect", &AOESpell::SpellEffect);
        }
    };
} // namespace Scripts::Runtime::Spells
