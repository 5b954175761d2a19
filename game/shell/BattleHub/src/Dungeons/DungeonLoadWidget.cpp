/*
 * Opens the map screen on one configured map when its button is pressed. The map and the screen
 * holder are looked up at the press, not in Initialize, which only hooks the handler that
 * DeInitialize removes.
 */
#include "game/BattleHub/Dungeons/DungeonLoadWidget.h"

#include "framework/Screens/IScreenHolder.h"
#include "framework/Screens/IWidgetProvider.h"
#include "framework/Settings/BaseSettingsManager.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Map/MapScreen.h"
#include "game/Map/MapScreenData.h"

#include <utility>

namespace Scripts::Runtime::Screens
{
    void DungeonLoadWidget::Initialize(Boothstrap::IZelvanGameContext&)
    {
        if (Engine::UI::Button* button = m_Button.Get())
            button->onClick.AddListener({this, &DungeonLoadWidget::LoadDungeon});
    }

    void DungeonLoadWidget::DeInitialize()
    {
        if (Engine::UI::Button* button = m_Button.Get())
            button->onClick.RemoveListener({this, &DungeonLoadWidget::LoadDungeon});
    }

    void DungeonLoadWidget::LoadDungeon()
    {
        Map::MapDefinition* map = Korvel::Framework::Settings::BaseSettingsManager::Get(DungeonMap);
        Korvel::Framework::Screens::IWidgetProvider* provider = GetWidgetProvider();
        Korvel::Framework::Screens::IScreenHolder* holder = provider != nullptr ? provider->GetScreenHolder() : nullptr;
        // Both lookups must succeed before anything is shown; without a map, a provider or a
        // holder the press has no effect.
        if (map == nullptr || holder == nullptr)
            return;
        MapScreenData data;
        data.MapSetup.Map = map;
        data.Navigation = false;
        // The data is moved into the call and must not be read after it.
        holder->Show(MapScreen::ID, std::move(data), true);
    }
} // namespace Scripts::Runtime::Screens
