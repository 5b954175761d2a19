/*
 * Extends the currency display into a movement point bar with a countdown to the next points, a
 * preview of an upcoming loss and two refill buttons paid in gems. Initialisation picks movement
 * points as the displayed currency and subscribes to messages and clicks. Showing the widget reads
 * whether the current map restricts movement, and that flag then gates the bar, the timer and the
 * preview. Currency messages redraw the bar and the buttons. The preview's start and end are kept
 * as point amounts, so the bar can shrink it as points are spent.
 */
#include "game/Map/MapScreen/MovementProgressBarWidget.h"

#include "engine/core/MathCs.h"
#include "engine/core/SceneObject.h"
#include "framework/Core/Helpers/DateTimeHelper.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/Events/ChannelId.h"
#include "game/Map/IMapService.h"
#include "game/Map/IPlayerMapMovementPointsService.h"
#include "game/Settings/CurrencySettings.h"
#include "game/Settings/MapMovementPointsSettings.h"
#include "game/Settings/SettingsManager.h"

#include "engine/ui/LayoutRect.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Scripts::UI::MapScreen
{
    using Korvel::Framework::Currencies::CurrencyChange;
    using Korvel::Framework::Currencies::GameCurrency;

    void MovementProgressBarWidget::Initialize(Runtime::Boothstrap::IZelvanGameContext& context)
    {
        // The base fetches the inventory, without which held amounts would read as 0.
        MovementCurrencyDisplay::Initialize(context);
        auto& services = context.ServiceLocator();
        m_MapService = services.Get<Runtime::Map::IMapService>();
        m_MovementPointsService = services.Get<Runtime::Services::AutoHeal::IPlayerMapMovementPointsService>();
        m_MovementPoints =
            m_MovementPointsService != nullptr ? m_MovementPointsService->GetMapMovementPointsID() : nullptr;
        // The base class displays and matches whatever m_Stat points to, so this assignment makes
        // its count follow movement points.
        m_Stat = m_MovementPoints;
        // If the settings are absent or of another type, the maximum keeps its previous value.
        if (const auto* settings = dynamic_cast<const Runtime::Settings::MapMovementPointsSettings*>(
                Runtime::Settings::SettingsManager::MapMovementSettings()))
            m_MaxCount = settings->MaxMovementPoints;
        if (const auto* currencies = dynamic_cast<const Runtime::Settings::CurrencySettings*>(
                Runtime::Settings::SettingsManager::CurrencySettings()))
            m_GemsCurrency = currencies->Gems.Get();
        // Initialising again refreshes the services above, but this flag keeps the handlers from
        // being added a second time.
        if (!m_Subscribed)
        {
            m_Messages->Add(Runtime::Events::ChannelId::CURRENCY_CHANGE,
                            {this, &MovementProgressBarWidget::OnCurrencyChange});
            m_Messages->Add(Runtime::Events::ChannelId::Map::CURRENCY_ESTIMATE_LOSS,
                            {this, &MovementProgressBarWidget::OnEstimateLoss});
            m_Messages->Add(Runtime::Events::ChannelId::Map::NO_MOVEMENT_POINTS,
                            {this, &MovementProgressBarWidget::OnNoMovementPoints});
            if (Engine::UI::Button* add = m_AddMovementPointsButton.Get())
                add->onClick.AddListener({this, &MovementProgressBarWidget::OnAddClick});
            if (Engine::UI::Button* bulk = m_BulkAddMovementPointsButton.Get())
                bulk->onClick.AddListener({this, &MovementProgressBarWidget::OnBulkAddClick});
            m_Subscribed = true;
        }
    }

    // Undoes the subscriptions and resets the flag so that a later Initialize registers them
    // again. Clearing the service pointers makes the update and button code return early.
    void MovementProgressBarWidget::DeInitialize()
    {
        if (m_Subscribed)
        {
            m_Messages->Stop();
            if (Engine::UI::Button* add = m_AddMovementPointsButton.Get())
                add->onClick.RemoveListener({this, &MovementProgressBarWidget::OnAddClick});
            if (Engine::UI::Button* bulk = m_BulkAddMovementPointsButton.Get())
                bulk->onClick.RemoveListener({this, &MovementProgressBarWidget::OnBulkAddClick});
            m_Subscribed = false;
        }
        m_MapService = nullptr;
        m_MovementPointsService = nullptr;
    }

    void MovementProgressBarWidget::OnShow(bool isOnTop)
    {
        MovementCurrencyDisplay::OnShow(isOnTop);
        if (m_MapService != nullptr && m_MapService->CurrentMap() != nullptr)
        {
            // Stored before RefreshBar below, which does nothing unless movement is restricted.
            m_MovementRestricted = m_MapService->IsMovementRestricted();
            Owner()->SetActive(m_MovementRestricted);
            if (m_MovementRestricted)
            {
                WriteRefillPrice();
                if (Engine::UI::Text* text = m_BulkAddMovementPointsButtonText.Get())
                    text->SetText(std::to_string(BulkPrice()));
            }
        }
        else
        {
            Owner()->SetActive(false);
            m_MovementRestricted = false;
        }
        RefreshBar();
        RefreshButtons();
    }

    void MovementProgressBarWidget::OnUpdate(float time, bool isTopScreen)
    {
        (void)time;
        (void)isTopScreen;
        Engine::UI::Text* timer = m_Timer.Get();
        if (!m_MovementRestricted || m_MovementPointsService == nullptr || timer == nullptr)
            return;
        // At or above the maximum there is nothing to count down to, so the timer is hidden.
        if (Held(m_MovementPoints) >= m_MaxCount)
        {
            if (timer->Owner()->ActiveSelf())
                timer->Owner()->SetActive(false);
            return;
        }
        const Engine::TimeSpan left = Engine::TimeSpan::FromSeconds(
            static_cast<double>(m_MovementPointsService->GetRemainingSecondsToNextMapMovementPoints()));
        // Written only when the hours or minutes change; the seconds are not shown.
        const Engine::TimeSpan cut(static_cast<int32_t>(left.TotalHours()), left.Minutes(), 0);
        if (cut != m_CachedTimeSpan)
        {
            timer->SetText(
                Korvel::Framework::Core::Helpers::DateTimeHelper::FormatTimeIntervalCountdown(cut, false, true));
            m_CachedTimeSpan = cut;
        }
        if (!timer->Owner()->ActiveSelf())
            timer->Owner()->SetActive(true);
    }

    void MovementProgressBarWidget::RefreshBar()
    {
        if (!m_MovementRestricted)
            return;
        // Holding 30 of 100 points fills 0.3 of the bar; a maximum of zero or less shows it empty.
        const int32_t held = Held(m_MovementPoints);
        if (Engine::UI::Image* bar = m_ProgressBar.Get())
            bar->SetFillAmount(m_MaxCount > 0 ? static_cast<float>(held) / static_cast<float>(m_MaxCount) : 0.0f);
        const float start = m_EstimatedLossStartEnd.x;
        const float end = m_EstimatedLossStartEnd.y;
        // No preview, or one over no point held, has an end not above its start: nothing to mark
        // (and nothing to divide by).
        if (end > start)
        {
            // The share of the previewed loss not yet spent. A preview from 40 to 60 with 50
            // points left gives (50 - 40) / 20 = 0.5; at 40 or below it is used up and cleared.
            const float left = (static_cast<float>(std::min(m_MaxCount, held)) - start) / (end - start);
            if (left <= 0)
                ClearLossPreview();
            else if (Engine::UI::Image* loss = m_ProgressBarEstimateLoss.Get())
                loss->SetFillAmount(left);
        }
        else
            ClearLossPreview();
        // These objects are visible only while not even one whole point is held.
        for (const auto& object : m_ShowOnNoPoints)
            if (Engine::SceneObject* shown = object.Get())
                shown->SetActive(held < 1);
    }

    // Resetting both ends to 0 matters as much as hiding the overlay, because RefreshBar decides
    // from them whether a preview is running.
    void MovementProgressBarWidget::ClearLossPreview()
    {
        if (Engine::UI::Image* loss = m_ProgressBarEstimateLoss.Get())
            loss->Owner()->SetActive(false);
        m_EstimatedLossStartEnd = {0, 0};
    }

    void MovementProgressBarWidget::OnEstimateLoss(GameCurrency* currency, int32_t loss)
    {
        // Estimates for other currencies, or on maps without restricted movement, leave the
        // present preview as it is.
        if (currency == nullptr || m_Stat == nullptr || currency->Id() != m_Stat->Id() || !m_MovementRestricted)
            return;
        if (loss < 1)
        {
            ClearLossPreview();
            return;
        }
        const int32_t held = Held(m_MovementPoints);
        // The preview spans from what would remain to what is held, cut to the bar. Holding 60 of
        // 100 and losing 20 gives 40 to 60; a loss above the held amount starts at 0.
        const float start = static_cast<float>(std::max(held - loss, 0));
        const float end = static_cast<float>(std::min(m_MaxCount, held));
        const float maximum = static_cast<float>(m_MaxCount);
        // With 120 held of 100, a loss of 10 leaves 110, so the full bar would not change and no
        // preview is drawn. This also turns away a maximum of zero before it is used as a divisor.
        if (!(start < maximum) || !(end > start))
        {
            ClearLossPreview();
            return;
        }
        m_EstimatedLossStartEnd = {start, end};
        Engine::UI::Image* overlay = m_ProgressBarEstimateLoss.Get();
        if (overlay == nullptr)
            return;
        const Engine::UI::Image* bar = m_ProgressBar.Get();
        if (auto* rect = dynamic_cast<Engine::UI::LayoutRect*>(overlay->Owner()->GetTransform()))
        {
            // Anchors are fractions of the parent's width, so 40 to 60 of 100 becomes 0.4 to 0.6.
            // The right edge follows the bar's own fill so the two line up, and zero offsets make
            // the overlay fit its anchors exactly.
            rect->SetAnchorMin({start / maximum, 0});
            rect->SetAnchorMax({bar != nullptr ? bar->FillAmount() : end / maximum, 1});
            rect->SetOffsetMin({0, 0});
            rect->SetOffsetMax({0, 0});
        }
        // RefreshBar may have reduced the fill for an earlier preview, so a new one starts full.
        overlay->SetFillAmount(1);
        overlay->Owner()->SetActive(true);
    }

    void MovementProgressBarWidget::OnNoMovementPoints()
    {
        m_noCurrencyAction.Invoke();
    }

    void MovementProgressBarWidget::RefreshButtons()
    {
        if (m_MovementPointsService == nullptr)
            return;
        int32_t index = 0;
        const int32_t price = m_MovementPointsService->GetMovementRefillCost(index, false);
        // A negative price means no refill is on offer, and both buttons are hidden; a price of 0
        // still counts as an offer.
        const bool offered = price >= 0;
        for (Engine::UI::Button* button : {m_AddMovementPointsButton.Get(), m_BulkAddMovementPointsButton.Get()})
            if (button != nullptr && button->Owner()->ActiveSelf() != offered)
                button->Owner()->SetActive(offered);
        if (!offered)
            return;
        // Each button is enabled by its own price, so the single refill can be affordable while
        // the bulk one is not.
        const int32_t gems = Held(m_GemsCurrency);
        if (Engine::UI::Button* add = m_AddMovementPointsButton.Get())
            add->SetInteractable(gems >= price);
        if (Engine::UI::Button* bulk = m_BulkAddMovementPointsButton.Get())
            bulk->SetInteractable(gems >= BulkPrice());
    }

    void MovementProgressBarWidget::WriteRefillPrice()
    {
        if (m_MovementPointsService == nullptr)
            return;
        int32_t index = 0;
        if (Engine::UI::Text* text = m_AddMovementPointsButtonText.Get())
            text->SetText(std::to_string(m_MovementPointsService->GetMovementRefillCost(index, false)));
    }

    // Multiplies the refill cost queried with true, unlike the single price, which uses false. The
    // fraction is dropped: 25 at a multiplier of 1.5 is 37.5 and becomes 37.
    int32_t MovementProgressBarWidget::BulkPrice()
    {
        if (m_MovementPointsService == nullptr)
            return 0;
        int32_t index = 0;
        const int32_t cheapest = m_MovementPointsService->GetMovementRefillCost(index, true);
        return Engine::MathCs::TruncToInt(static_cast<float>(cheapest) *
                                          m_MovementPointsService->GetBulkRefillGemCostMultiplier());
    }

    void MovementProgressBarWidget::OnCurrencyChange(CurrencyChange* change)
    {
        const GameCurrency* currency = change != nullptr ? change->Currency.Get() : nullptr;
        if (currency == nullptr)
            return;
        // Gems affect only what can be afforded, so the buttons are refreshed even where movement
        // is unrestricted.
        if (m_GemsCurrency != nullptr && *currency == *m_GemsCurrency)
            RefreshButtons();
        if (!m_MovementRestricted || m_MovementPoints == nullptr || !(*currency == *m_MovementPoints))
            return;
        // The base updates the number, possibly animated after a delay, while the bar and the
        // refill price change at once.
        ChangeCurrency(*change);
        RefreshBar();
        WriteRefillPrice();
    }

    void MovementProgressBarWidget::OnAddClick()
    {
        // Just asks the service for the refill; the display is redrawn by OnCurrencyChange when a
        // change message arrives.
        if (m_MovementPointsService != nullptr)
            m_MovementPointsService->MapMovementPointsRefill();
    }

    void MovementProgressBarWidget::OnBulkAddClick()
    {
        if (m_MovementPointsService != nullptr)
            m_MovementPointsService->BulkMapMovementPointsRefill();
    }
} // namespace Scripts::UI::MapScreen
