#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/core/Vector2.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "framework/Core/IInitializable.h"
#include "framework/Core/MessageSubscriptions.h"
#include "framework/Currencies/CurrencyChange.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Screens/ScreenWidget.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Map/MapScreen/MovementCurrencyDisplay.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Currencies
{
    class ICurrencyInventory;
}

namespace Scripts::Runtime::Map
{
    class IMapService;
}

namespace Scripts::Runtime::Services::AutoHeal
{
    class IPlayerMapMovementPointsService;
}

namespace Scripts::UI::MapScreen
{
    // The hero's movement points on maps where walking costs them: the points against the maximum
    // with the cost of a planned move marked on them, the time to the next point, and the two gem
    // refills with their prices. Hidden on other maps.
    class MovementProgressBarWidget : public Engine::Behaviour<MovementProgressBarWidget, MovementCurrencyDisplay>
    {
    public:
        // A filled image.
        Engine::ObjectRef<Engine::UI::Image> m_ProgressBar;
        // A filled image over the bar: the points a planned move would cost.
        Engine::ObjectRef<Engine::UI::Image> m_ProgressBarEstimateLoss;
        // Run when a move wants points the hero has not got.
        Engine::UI::UiEvent<> m_noCurrencyAction;
        // Shown while no point is left.
        std::vector<Engine::ObjectRef<Engine::SceneObject>> m_ShowOnNoPoints;
        Engine::ObjectRef<Engine::UI::Button> m_AddMovementPointsButton;
        Engine::ObjectRef<Engine::UI::Button> m_BulkAddMovementPointsButton;
        Engine::ObjectRef<Engine::UI::Text> m_AddMovementPointsButtonText;
        Engine::ObjectRef<Engine::UI::Text> m_BulkAddMovementPointsButtonText;
        Engine::ObjectRef<Engine::UI::Text> m_Timer;

        void Initialize(Runtime::Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        bool MovementRestricted() const { return m_MovementRestricted; }
        // 100 until initialized.
        int32_t MaxCount() const { return m_MaxCount; }
        // The previewed loss as (start, end) points on the bar; (0, 0) without a preview.
        Engine::Vector2 EstimatedLossStartEnd() const { return m_EstimatedLossStartEnd; }

    protected:
        void OnShow(bool isOnTop) override;
        void OnUpdate(float time, bool isTopScreen) override;

    private:
        void RefreshBar();
        void RefreshButtons();
        void WriteRefillPrice();
        // The bulk refill's price: the cheapest refill times the running event's multiplier.
        int32_t BulkPrice();
        void ClearLossPreview();
        void OnCurrencyChange(Korvel::Framework::Currencies::CurrencyChange* change);
        void OnEstimateLoss(Korvel::Framework::Currencies::GameCurrency* currency, int32_t loss);
        void OnNoMovementPoints();
        void OnAddClick();
        void OnBulkAddClick();

        Runtime::Map::IMapService* m_MapService = nullptr;
        Runtime::Services::AutoHeal::IPlayerMapMovementPointsService* m_MovementPointsService = nullptr;
        const Korvel::Framework::Currencies::GameCurrency* m_MovementPoints = nullptr;
        const Korvel::Framework::Currencies::GameCurrency* m_GemsCurrency = nullptr;
        int32_t m_MaxCount = 100;
        bool m_MovementRestricted = false;
        Engine::Vector2 m_EstimatedLossStartEnd{0, 0};
        bool m_Subscribed = false;
        // The hours and minutes last written to the timer; negative before the first.
        Engine::TimeSpan m_CachedTimeSpan = Engine::TimeSpan(-1);
        // Last, so that it ends first when the object goes.
        Engine::Transient<Korvel::Framework::Core::MessageSubscriptions> m_Messages;
    };
} // namespace Scripts::UI::MapScreen
