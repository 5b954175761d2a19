#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Components/SoundEffect.h"
#include "game/Map/MapState.h"
#include "game/Screens/VeyraEventToggle.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Campaing
{
    // A mark on a map's node that switches on once the map is explored at least this far.
    class ProgressPoint final : public Engine::Behaviour<ProgressPoint, Screens::VeyraEventToggle>
    {
    public:
        // On the 0..1 progress scale.
        float ProgressValue = 0;

        void SetProgress(float progress) { SetValue(progress >= ProgressValue); }
    };

    // One map of a campaign view: its name and whether it is locked, the current one, new or
    // completed, through switches whose reactions the view's designer sets.
    class MapDetailView final : public Engine::Behaviour<MapDetailView>
    {
    public:
        // Nodes show the campaign's visible maps in ascending order of this.
        int32_t Index = 0;
        // Code listeners only; a copy of the node starts without them.
        Engine::Transient<Engine::Event<const Map::MapState&>> OnMapClick;
        Engine::ObjectRef<Engine::SceneObject> m_ClickFeedbackGO;
        Engine::ObjectRef<Engine::UI::Text> NameLabel;
        Engine::ObjectRef<Screens::VeyraEventToggle> LockedToggle;
        Engine::ObjectRef<Screens::VeyraEventToggle> CurrentToggle;
        Engine::ObjectRef<Screens::VeyraEventToggle> CompletedToggle;
        Engine::ObjectRef<Screens::VeyraEventToggle> NewMapToggle;
        std::vector<Engine::ObjectRef<ProgressPoint>> ProgressPoints;
        Engine::ObjectRef<Korvel::Framework::Components::SoundEffect> m_unlockSound;
        Engine::ObjectRef<Engine::UI::Image> Graphic;

        void SetMapInstance(const Map::MapState& instance);
        // The node's control calls this on a tap.
        void Click();

        const Map::MapState& Map() const { return *m_Map; }

    protected:
        void OnEnable() override;

    private:
        Engine::Transient<Map::MapState> m_Map;
    };
} // namespace Scripts::Runtime::Campaing
