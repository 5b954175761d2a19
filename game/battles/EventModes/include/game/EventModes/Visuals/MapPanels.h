/*
 * Declares the detail panels of the two map event modes and the visuals that bind a panel type to
 * a mode type. A visual names its prefabs, and its SetupInstance passes the mode and the running
 * event to the panel's Setup. The interval panel also keeps a pointer to its mode, because it has
 * work to do on enable and in Update, not just at setup.
 */
#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/CombatModificators/CombatModifiersPanel.h"
#include "game/EventModes/Visuals/ZelvanEventVisualPrefab.h"
#include "game/Map/MapInstanceDetail.h"
#include "game/TimedEvents/Visuals/BoolUnitToggle.h"
#include "game/TimedEvents/Visuals/TimedEventPrefabVisualBase.h"

namespace Scripts::Runtime::TimedEvents::GameModes
{
    // Forward declarations are enough here: the panels take the modes by reference or pointer, and
    // SetupInstance just passes Mode() on.
    class MapGameMode;
    class RefreshingMapGameMode;

    // The event map's panel: the map with its progress, also once finished, and the modifiers.
    class MapGameModeVisualPrefab : public Engine::Behaviour<MapGameModeVisualPrefab, ZelvanEventVisualPrefab>
    {
    public:
        Engine::ObjectRef<Map::MapInstanceDetail> MapTile;
        Engine::ObjectRef<Map::MapInstanceDetail> FinishedMapTile;
        Engine::ObjectRef<UI::CombatModificators::CombatModifiersPanel> Modificators;
        Engine::ObjectRef<UI::CombatModificators::CombatModifiersPanel> HeroFactionModificators;
        BoolUnitToggle FinishedToggle;
        Engine::ObjectRef<Engine::UI::Button> MainTabButton;

        using ZelvanEventVisualPrefab::Initialize;
        // The second parameter makes this an overload, not an override. Without the using
        // declaration above, this name would hide the base's one-argument Initialize.
        void Initialize(Boothstrap::IZelvanGameContext& context, MapGameMode& mode);
        void Setup(MapGameMode& mode, ITimedEvent& timedEvent);
    };

    // The refreshing map's panel: the map, the time until it is laid anew, how much of it is
    // explored and the modifiers.
    class IntervalMapGameModeVisualPrefab
        : public Engine::Behaviour<IntervalMapGameModeVisualPrefab, ZelvanEventVisualPrefab>
    {
    public:
        Engine::ObjectRef<Map::MapInstanceDetail> MapTile;
        Engine::ObjectRef<Engine::UI::Text> m_IntervalRemaining;
        Engine::ObjectRef<Engine::UI::Text> m_Progress;
        Engine::ObjectRef<UI::CombatModificators::CombatModifiersPanel> Modificators;
        Engine::ObjectRef<UI::CombatModificators::CombatModifiersPanel> HeroFactionModificators;
        BoolUnitToggle FinishedToggle;

        using ZelvanEventVisualPrefab::Initialize;
        void Initialize(Boothstrap::IZelvanGameContext& context, RefreshingMapGameMode& mode);
        void Setup(RefreshingMapGameMode& mode, ITimedEvent& timedEvent);
        void AdvanceInterval();
        void ShowProgress();

    protected:
        // Writes the progress anew whenever the panel is enabled, so a panel that was hidden does
        // not come back with old text.
        void OnEnable() override { ShowProgress(); }
        void Update() override;

    private:
        // Not owned, so the mode has to outlive its use here. It starts null, and OnEnable may run
        // before a mode is set, so code reached from there cannot take one for granted.
        RefreshingMapGameMode* m_Mode = nullptr;
    };

    class MapGamePrefabVisual final : public TimedEventPrefabVisualBase<MapGameModeVisualPrefab, MapGameMode>
    {
    public:
        using TimedEventPrefabVisualBase::TimedEventPrefabVisualBase;

    protected:
        const Engine::AssetRef& VisualPrefab() const override;
        const Engine::AssetRef& EventGraphicPrefab() const override;
        void SetupInstance(ITimedEvent& timedEvent, MapGameModeVisualPrefab& panel) override
        {
            panel.Setup(Mode(), timedEvent);
        }
    };

    class IntervalMapGamePrefabVisual final
        : public TimedEventPrefabVisualBase<IntervalMapGameModeVisualPrefab, RefreshingMapGameMode>
    {
    public:
        using TimedEventPrefabVisualBase::TimedEventPrefabVisualBase;

    protected:
        const Engine::AssetRef& VisualPrefab() const override;
        const Engine::AssetRef& EventGraphicPrefab() const override;
        void SetupInstance(ITimedEvent& timedEvent, IntervalMapGameModeVisualPrefab& panel) override
        {
            panel.Setup(Mode(), timedEvent);
        }
    };
} // namespace Scripts::Runtime::TimedEvents::GameModes
