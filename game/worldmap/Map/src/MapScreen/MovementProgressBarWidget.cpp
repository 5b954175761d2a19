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

#include <cmath>
#include <string>

namespace Scripts::UI::MapScreen
{
    using Korvel::Framework::Currencies::CurrencyChange;
    using Korvel::Framework::Currencies::GameCurrency;

    void MovementProgressBarWidget::Initialize(Runtime::Boothstrap::IZelvanGameContext& context)
    {
        auto& services = context.ServiceLocator();
        m_MapService = services.Get<Runtime::Map::IMapService>();
        m_MovementPointsService = services.Get<Runtime::Services::AutoHeal::IPlayerMapMovementPointsService>();
        m_CurrencyInventory = services.Get<Runtime::Currencies::ICurrencyInventory>();
        m_MovementPoints =
            m_MovementPointsService != nullptr ? m_MovementPointsService->GetMapMovementPointsID() : nullptr;
        if (const auto* settings = dynamic_cast<const Runtime::Settings::MapMovementPointsSettings*>(
                Runtime::Settings::SettingsManager::MapMovementSettings()))
            m_MaxCount = settings->MaxMovementPoints;
        if (const auto* currencies = dynamic_cast<const Runtime::Settings::CurrencySettings*>(
                Runtime::Settings::SettingsManager::CurrencySettings()))
            m_GemsCurrency = currencies->Gems.Get();
        if (!m_Subscribed)
        {
            m_Messages->Add(Runtime::Events::ChannelId::CURRENCY_CHANGE,
                            {this, &MovementProgressBarWidget::OnCurrencyChange});
            if (Engine::UI::Button* add = m_AddMovementPointsButton.Get())
                add->onClick.AddListener({this, &MovementProgressBarWidget::OnAddClick});
            if (Engine::UI::Button* bulk = m_BulkAddMovementPointsButton.Get())
                bulk->onClick.AddListener({this, &MovementProgressBarWidget::OnBulkAddClick});
            m_Subscribed = true;
        }
    }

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
        m_CurrencyInventory = nullptr;
    }

    void MovementProgressBarWidget::OnShow(bool isOnTop)
    {
        (void)isOnTop;
        if (m_MapService != nullptr && m_MapService->CurrentMap() != nullptr)
        {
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
        if (Engine::UI::Text* count = m_StatCount.Get())
            count->SetText(std::to_string(Held(m_MovementPoints)));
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
        const int32_t held = Held(m_MovementPoints);
        if (Engine::UI::Image* bar = m_ProgressBar.Get())
            bar->SetFillAmount(m_MaxCount > 0 ? static_cast<float>(held) / static_cast<float>(m_MaxCount) : 0.0f);
        for (const auto& object : m_ShowOnNoPoints)
            if (Engine::SceneObject* shown = object.Get())
                shown->SetActive(held < 1);
    }

    void MovementProgressBarWidget::RefreshButtons()
    {
        if (m_MovementPointsService == nullptr)
            return;
        int32_t index = 0;
        const int32_t price = m_MovementPointsService->GetMovementRefillCost(index, false);
        const bool offered = price >= 0;
        for (Engine::UI::Button* button : {m_AddMovementPointsButton.Get(), m_BulkAddMovementPointsButton.Get()})
            if (button != nullptr && button->Owner()->ActiveSelf() != offered)
                button->Owner()->SetActive(offered);
        if (!offered)
            return;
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

    int32_t MovementProgressBarWidget::BulkPrice()
    {
        if (m_MovementPointsService == nullptr)
            return 0;
        int32_t index = 0;
        const int32_t cheapest = m_MovementPointsService->GetMovementRefillCost(index, true);
        return Engine::MathCs::TruncToInt(static_cast<float>(cheapest) *
                                          m_MovementPointsService->GetBulkRefillGemCostMultiplier());
    }

    int32_t MovementProgressBarWidget::Held(const GameCurrency* currency) const
    {
        return currency != nullptr && m_CurrencyInventory != nullptr ? (*m_CurrencyInventory)[*currency] : 0;
    }

    void MovementProgressBarWidget::OnCurrencyChange(CurrencyChange* change)
    {
        const GameCurrency* currency = change != nullptr ? change->Currency.Get() : nullptr;
        if (currency == nullptr)
            return;
        if (m_GemsCurrency != nullptr && *currency == *m_GemsCurrency)
            RefreshButtons();
        if (!m_MovementRestricted || m_MovementPoints == nullptr || !(*currency == *m_MovementPoints))
            return;
        if (Engine::UI::Text* count = m_StatCount.Get())
            count->SetText(std::to_string(Held(m_MovementPoints)));
        RefreshBar();
        WriteRefillPrice();
    }

    void MovementProgressBarWidget::OnAddClick()
    {
        if (m_MovementPointsService != nullptr)
            m_MovementPointsService->MapMovementPointsRefill();
    }

    void MovementProgressBarWidget::OnBulkAddClick()
    {
        if (m_MovementPointsService != nullptr)
            m_MovementPointsService->BulkMapMovementPointsRefill();
    }
} // namespace Scripts::UI::MapScreen
