#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "engine/core/TypeInfo.h"
#include "framework/Screens/ScreenWidget.h"
#include "game/BattleHub/Dungeons/DungeonWidget.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Settings/DungeonClass.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Dungeons
{
    class IDungeonService;
}

namespace Scripts::Runtime::Screens
{
    // The scrolling list of one class's dungeons, a tile each. The tiles are made at
    // initialization, more as the class grows, and hidden rather than destroyed when surplus.
    class DungeonsPanelWidget : public Engine::Behaviour<DungeonsPanelWidget, Korvel::Framework::Screens::ScreenWidget>,
                                public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(DungeonsPanelWidget, Korvel::Framework::Screens::ScreenWidget,
                             Boothstrap::IInitializableContext);

        // Template fields.
        Map::DungeonClass m_DungeonClass = Map::DungeonClass::Bronze;
        Engine::ObjectRef<Engine::SceneObject> m_DungeonsScrollerContent;
        Engine::ObjectRef<DungeonWidget> m_DungeonWidget;
        int32_t m_WidgetCount = 11;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        const std::vector<Engine::ObjectRef<DungeonWidget>>& Tiles() const { return *m_DungeonWidgets; }

    protected:
        Engine::Task<> OnSetupBeforeShow() override;

    private:
        // Every class of the first three has as many dungeons as the list has tiles.
        void CheckCounts() const;
        DungeonWidget* MakeTile();

        Engine::Transient<std::vector<Engine::ObjectRef<DungeonWidget>>> m_DungeonWidgets;
        Engine::Transient<Dungeons::IDungeonService*> m_DungeonService;
    };
} // namespace Scripts::Runtime::Screens
