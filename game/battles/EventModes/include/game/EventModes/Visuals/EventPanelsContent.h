#pragma once

namespace Scripts::Runtime::TimedEvents::GameModes
{
    // The templates of the shipped events' panels and graphics.
    inline constexpr const char* IntervalBattlePanelAddress = "ui/events/IntervalBattlePanel";
    inline constexpr const char* TowerPanelAddress = "ui/events/TowerPanel";
    inline constexpr const char* FestivalPanelAddress = "ui/events/FestivalPanel";
    inline constexpr const char* MapPanelAddress = "ui/events/MapPanel";
    inline constexpr const char* RefreshingMapPanelAddress = "ui/events/RefreshingMapPanel";
    inline constexpr const char* IntervalBattleGraphicAddress = "ui/events/IntervalBattleGraphic";
    inline constexpr const char* FestivalGraphicAddress = "ui/events/FestivalGraphic";

    // Files the templates; once per run is enough, again does no harm.
    void RegisterEventPanelsContent();
} // namespace Scripts::Runtime::TimedEvents::GameModes
