#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Combat/Grid/IdBasedAssets.h"
#include "game/Combat/IUnit.h"

#include <cstdint>
#include <map>
#include <memory>

namespace Scripts::UI::CombatScreen
{
    // One unit's view on the field: its stack count over a plate and its health bar.
    class UnitViewBadge : public Engine::Behaviour<UnitViewBadge>
    {
    public:
        Engine::ObjectRef<Engine::UI::Text> StackCount;
        Engine::ObjectRef<Engine::UI::Image> Plate;
        Engine::ObjectRef<Engine::UI::Image> HealthFill;
    };

    // Draws what every battle unit shows (its stack count and the health of its top creature,
    // in its side's colour) under the unit's figure, for the battle the combat screen above it
    // runs. The views follow the units as they walk and go with them when they die.
    class UnitViewsPanel : public Engine::Behaviour<UnitViewsPanel>
    {
    public:
        using IUnit = External_Assets::HexCombat::Scripts::Core::IUnit;

        Engine::ObjectRef<UnitViewBadge> BadgePrefab;
        std::shared_ptr<const External_Assets::HexCombat::Scripts::Core::Grid::IdBasedColor> PlayerColors;
        // Where a view stands from its unit's position, in the panel's space.
        Engine::Vector2 Offset{0, -30};

        // The view shown for the unit, or none.
        UnitViewBadge* BadgeOf(const IUnit* unit) const;
        size_t ShownBadges() const;

        // Brings every view up to its unit's state; the frame does it too.
        void Refresh();

    protected:
        void LateUpdate() override;

    private:
        static uint64_t KeyOf(const IUnit* unit);

        Engine::Transient<std::map<uint64_t, Engine::ObjectRef<UnitViewBadge>>> m_Badges;
    };
} // namespace Scripts::UI::CombatScreen
