/*
 * Declares a panel that is filled through a single call, taking the unit's template, its
 * statistics and its power as separate arguments. The statistics are not tied to the template, so
 * a caller can pass values that differ from it.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/CardWidgets/UnitStatsPanel.h"
#include "game/Combat/IUnitTemplate.h"
#include "game/Screens/AddressableImage.h"
#include "game/Units/UnitStats.h"

#include <memory>

namespace Scripts::UI::CombatScreen
{
    // The upper part of the unit information panel: name, picture, type icon, statistics
    // and power.
    class UnitDetailsPanel : public Engine::Behaviour<UnitDetailsPanel>
    {
    public:
        Engine::ObjectRef<Engine::UI::Text> NameText;
        Engine::ObjectRef<Engine::UI::Image> IconImage;
        Engine::ObjectRef<Engine::UI::Image> TypeIcon;
        Engine::ObjectRef<Scripts::Runtime::Screens::UnitStatsPanel> StatsPanel;

        void SetUnitDetails(const External_Assets::HexCombat::Scripts::Core::IUnitTemplate* unitTemplate,
                            const Scripts::Runtime::Units::UnitStats& stats, float power);

    private:
        // Shared ownership: the image object lives at least as long as this pointer holds it, and
        // replacing the pointer gives up the panel's share.
        Engine::Transient<std::shared_ptr<Scripts::Runtime::Screens::AddressableImage>> m_TypeIcon;
    };
} // namespace Scripts::UI::CombatScreen
