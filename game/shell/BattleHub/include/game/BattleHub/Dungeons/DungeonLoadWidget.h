#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/Button.h"
#include "framework/Screens/ScreenWidget.h"
#include "framework/Settings/SettingsID.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Settings/MapDefinition.h"

namespace Scripts::Runtime::Screens
{
    // A button that opens one fixed dungeon map on the map screen, without the navigation bar.
    class DungeonLoadWidget : public Engine::Behaviour<DungeonLoadWidget, Korvel::Framework::Screens::ScreenWidget>,
                              public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(DungeonLoadWidget, Korvel::Framework::Screens::ScreenWidget,
                             Boothstrap::IInitializableContext);

        // Template fields.
        Engine::ObjectRef<Engine::UI::Button> m_Button;
        Korvel::Framework::Settings::StructSettingsID<Map::MapDefinition> DungeonMap;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        // Nothing for a map the settings do not hold.
        void LoadDungeon();
    };
} // namespace Scripts::Runtime::Screens
