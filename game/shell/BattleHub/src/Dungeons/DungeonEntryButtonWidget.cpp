/*
 * Opens the main dungeon screen from a button, provided the game's asset delivery service can be
 * found. Initialize keeps the context, tries to fetch the service and hooks the press, and
 * DeInitialize unhooks the same handler. A press repeats the fetch if the service is still
 * missing.
 */
#include "game/BattleHub/Dungeons/DungeonEntryButtonWidget.h"

#include "framework/Screens/IScreenHolder.h"
#include "framework/Screens/IWidgetProvider.h"
#include "game/AssetDelivery/ZelvanAssetDeliveryService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Screens/DungeonMainScreen.h"

namespace Scripts::Runtime::Screens
{
    void DungeonEntryButtonWidget::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        *m_Context = &context;
        TakeDeliveryService();
        if (Engine::UI::Button* button = m_Button.Get())
            button->onClick.AddListener({this, &DungeonEntryButtonWidget::OpenDungeonMainScreen});
    }

    void DungeonEntryButtonWidget::DeInitialize()
    {
        if (Engine::UI::Button* button = m_Button.Get())
            button->onClick.RemoveListener({this, &DungeonEntryButtonWidget::OpenDungeonMainScreen});
    }

    // A service of another type ends up as null here, which a press treats the same as having
    // none.
    void DungeonEntryButtonWidget::TakeDeliveryService()
    {
        if (*m_Context == nullptr)
            return;
        // Only the game's own delivery counts.
        *m_AssetDeliveryService = dynamic_cast<AssetDelivery::ZelvanAssetDeliveryService*>(
            (*m_Context)->ServiceLocator().Get<AssetDelivery::IZelvanAssetDeliveryService>());
    }

    void DungeonEntryButtonWidget::OpenDungeonMainScreen()
    {
        // The service may have become available after Initialize ran, so it is looked up once
        // more; if it is still missing, the press does nothing.
        if (*m_AssetDeliveryService == nullptr)
            TakeDeliveryService();
        if (*m_AssetDeliveryService == nullptr)
            return;
        Korvel::Framework::Screens::IWidgetProvider* provider = GetWidgetProvider();
        if (Korvel::Framework::Screens::IScreenHolder* holder =
                provider != nullptr ? provider->GetScreenHolder() : nullptr)
            holder->Show(DungeonMainScreen::ID, true);
    }
} // namespace Scripts::Runtime::Screens
