/*
 * Regenerates the player's map movement points over time and sells extra ones for gems. The
 * balance lives in the wallet, while m_Data keeps the saved due time and the day's refill price
 * step. Initialize sets m_Ready once its requirements are met, OnStart loads the record, and the
 * first OnUpdate pays out the time spent away before the frame-by-frame countdown begins. Prices
 * come from the active event's chosen difficulty, and a negative price or multiplier means that
 * nothing is on offer.
 */
#include "game/AutoHeal/PlayerMapMovementPointsService.h"

#include "engine/anim/AnimationCurve.h"
#include "engine/core/MathCs.h"
#include "framework/Core/ITimeService.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Currencies/CurrencyReasons.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/Settings/CurrencySettings.h"
#include "game/Settings/MapMovementPointsSettings.h"
#include "game/Settings/MapType.h"
#include "game/Settings/SettingsManager.h"
#include "game/TimedEvents/TimedEventsSystem.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Services::AutoHeal
{
    using Currencies::CurrencyReasons;
    using Map::MapDifficulty;

    namespace
    {
        // 1970-01-01 00:00 in ticks.
        constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000LL;
    } // namespace

    // Null settings or currencies are allowed here; Initialize then takes them from the
    // SettingsManager.
    PlayerMapMovementPointsService::PlayerMapMovementPointsService(std::unique_ptr<Storage> storage,
                                                                   const Settings::MapMovementPointsSettings* settings,
                                                                   const Settings::CurrencySettings* currencies)
        : m_DataStorage(std::move(storage)), m_Settings(settings), m_Currencies(currencies)
    {
    }

    void PlayerMapMovementPointsService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_Context = &context;
        auto& locator = context.ServiceLocator();
        auto* persistence = locator.Get<Korvel::Framework::Persistence::IPersistenceManager>();
        m_TimeService = locator.Get<Korvel::Framework::Core::ITimeService>();
        // Without the timed events no difficulty is chosen, so no refill is on offer.
        m_TimedEventsSystem = locator.Get<TimedEvents::ITimedEventsSystem>();
        m_CurrencyInventory = locator.Get<Currencies::ICurrencyInventory>();
        if (m_Settings == nullptr)
            m_Settings = dynamic_cast<const Settings::MapMovementPointsSettings*>(
                Settings::SettingsManager::MapMovementSettings());
        if (m_Currencies == nullptr)
            m_Currencies =
                dynamic_cast<const Settings::CurrencySettings*>(Settings::SettingsManager::CurrencySettings());
        m_GemID = m_Currencies != nullptr ? m_Currencies->Gems.Get() : nullptr;
        m_MapMovementPointsID = m_Currencies != nullptr ? m_Currencies->MapMovementPoints.Get() : nullptr;
        // Collects the names of the absent parts so that one log entry lists them together, for
        // example "the clock (ITimeService), the wallet (ICurrencyInventory)".
        std::string missing;
        auto need = [&missing](bool present, const char* name)
        {
            if (!present)
                missing += missing.empty() ? name : std::string(", ") + name;
        };
        need(persistence != nullptr, "the persistence manager");
        need(m_TimeService != nullptr, "the clock (ITimeService)");
        need(m_CurrencyInventory != nullptr, "the wallet (ICurrencyInventory)");
        need(m_Settings != nullptr, "the settings \"MapMovementSettings\"");
        // Both pointers are also null when the currency settings themselves were not found, so
        // this check covers that case.
        need(m_GemID != nullptr && m_MapMovementPointsID != nullptr,
             "the gems and movement-points currencies of \"CurrencySettings\"");
        if (!missing.empty())
        {
            // The rest of the game goes on; the points are neither regenerated nor sold.
            LoggingConfiguration::GetLogger<PlayerMapMovementPointsService>().Error(
                "The movement points do not run: {} missing.", missing);
            return;
        }
        m_DataStorage->RegisterToManager(*persistence);
        m_LastMovementUIUpdate = m_TimeService->UtcNow();
        // Copied once: a later change of the setting takes effect only at the next Initialize.
        m_MaxMovementPoints = m_Settings->MaxMovementPoints;
        // Set last, after the checks and the registration, because the other methods take it as
        // proof that the clock, wallet, settings and currencies are non-null.
        m_Ready = true;
    }

    void PlayerMapMovementPointsService::OnStart()
    {
        if (!m_Ready)
            return;
        std::shared_ptr<PlayerMapMovementPointsUserData> data;
        m_DataStorage->TryLoadData(data);
        m_Data = data;
        if (m_Data == nullptr)
        {
            m_Data = std::make_shared<PlayerMapMovementPointsUserData>();
            m_DataStorage->SaveData(m_Data);
        }
        // The working copy of the due time. Code that moves the countdown and wants it kept over a
        // restart must also write it to m_Data.
        m_NextMapMovementPointsTime = m_Data->NextTimeSeconds;
    }

    void PlayerMapMovementPointsService::OnUpdate()
    {
        if (!m_Ready)
            return;
        // Waits for the first frame instead of running in OnStart. The sync also sets
        // m_SyncMapMovementPoints, so regular updates begin in this same frame.
        if (!m_SyncFirstUpdatePassed)
        {
            SyncMapMovementPointsRefill();
            m_SyncFirstUpdatePassed = true;
        }
        if (m_SyncMapMovementPoints)
        {
            UpdateMapMovementPointsRefill();
            CheckDayChange();
        }
    }

    // On return from the background, the ticks that fell due in the meantime are paid out as after
    // a restart. Going into the background needs no work, since the due time is absolute.
    void PlayerMapMovementPointsService::ApplicationPause(bool pause)
    {
        if (!pause && m_Ready)
            SyncMapMovementPointsRefill();
    }

    // Converts the UTC clock to the unit of NextTimeSeconds. Fractions of a second are kept.
    double PlayerMapMovementPointsService::GetTimeSecondsNow() const
    {
        const int64_t ticks = m_TimeService->UtcNow().Ticks() - UnixEpochTicks;
        return static_cast<double>(ticks) / static_cast<double>(Engine::TimeSpan::TicksPerSecond);
    }

    // Whole seconds between two ticks, with the fraction dropped: 90.7 s gives 90, while 0.5 s
    // gives 0 and counts as invalid. Callers must treat 0 as "no regeneration" and not loop on it.
    int32_t PlayerMapMovementPointsService::Period() const
    {
        const int32_t period = Engine::MathCs::TruncToInt(m_Settings->MapMovementPointsRefillTime.TotalSeconds());
        if (period < 1)
        {
            // Once: the check runs every frame.
            if (m_PeriodErrorLogged)
                return 0;
            m_PeriodErrorLogged = true;
            LoggingConfiguration::GetLogger<PlayerMapMovementPointsService>().Error(
                "The movement points' regeneration period is {} s; it must be at least one second. "
                "No points regenerate.",
                period);
            return 0;
        }
        return period;
    }

    // Read from the wallet on each call, so points spent or granted elsewhere count at once.
    int32_t PlayerMapMovementPointsService::Points() const
    {
        return (*m_CurrencyInventory)[*m_MapMovementPointsID];
    }

    // True while points are below the maximum; a balance at or above it stops the regeneration.
    bool PlayerMapMovementPointsService::GetIsMapMovementPointsRefillActive() const
    {
        return Points() < m_MaxMovementPoints;
    }

    // With the cap, the grant is cut to the free room: at 27 of 30 points, a count of 5 adds 3. At
    // 35 of 30 the room is 0, and a negative count becomes 0. Without the cap, the count goes in
    // as it is and may pass the maximum.
    void PlayerMapMovementPointsService::AddMapMovementPoints(int32_t count, bool capMapMovementPoints)
    {
        if (capMapMovementPoints)
        {
            // The inner max keeps the upper bound from falling below 0, because std::clamp
            // requires the lower bound not to exceed the upper one.
            const int32_t room = std::clamp(m_MaxMovementPoints - Points(), 0, std::max(m_MaxMovementPoints, 0));
            count = std::clamp(count, 0, room);
        }
        m_CurrencyInventory->WithReason(CurrencyReasons::MapMovementGrant, std::nullopt)
            ->Add(*m_MapMovementPointsID, count);
        // Raised after the wallet has changed, so listeners read the new balance. It also fires
        // when the cap left nothing to add.
        OnAddMapMovementPoints.Invoke();
    }

    // Aligns the countdown with the clock after a start or a pause. Below the maximum, an unset
    // due time starts a full period and a set one is caught up; at the maximum the due time stays
    // as it is.
    void PlayerMapMovementPointsService::SyncMapMovementPointsRefill()
    {
        if (GetIsMapMovementPointsRefillActive())
        {
            if (m_Data->NextTimeSecondsUnset())
            {
                m_NextMapMovementPointsTime = GetTimeSecondsNow() + Period();
                m_Data->SetNextMapMovementPointsAdd(m_NextMapMovementPointsTime);
            }
            else
                SyncMapMovementPointsOffline();
        }
        m_SyncMapMovementPoints = true;
        // Asked again because the catch-up may just have filled the points. False here means full,
        // which makes the next update start a new countdown.
        m_LastRefillActiveState = GetIsMapMovementPointsRefillActive();
        m_LastMovementUIUpdate = m_TimeService->UtcNow();
    }

    void PlayerMapMovementPointsService::SyncMapMovementPointsOffline()
    {
        const int32_t period = GetIsMapMovementPointsRefillActive() ? Period() : 0;
        // A period under one second would never let the catch-up end.
        if (period >= 1)
        {
            int32_t sum = 0;
            // Steps the due time forward one period per missed tick, which keeps the rhythm. With
            // a due time of 1000, a period of 600 and now at 2500, it moves to 1600, 2200 and
            // 2800: three ticks are paid and 300 s remain to the next.
            while (m_Data->NextTimeSeconds < GetTimeSecondsNow())
            {
                m_Data->NextTimeSeconds += period;
                sum = Engine::MathCs::WrappingAdd(sum, m_Settings->RecoveryCount);
            }
            // Capped, so a long absence fills the points up to the maximum and no further.
            AddMapMovementPoints(sum, true);
        }
        m_NextMapMovementPointsTime = m_Data->NextTimeSeconds;
    }

    // The running countdown, called once per frame. It grants at most one tick per call and counts
    // the next period from now, so a late frame shifts the rhythm, unlike the catch-up in
    // SyncMapMovementPointsOffline.
    void PlayerMapMovementPointsService::UpdateMapMovementPointsRefill()
    {
        const bool active = GetIsMapMovementPointsRefillActive();
        const double now = GetTimeSecondsNow();
        // The countdown starts again at the moment the points reach the maximum.
        if (!active && !m_LastRefillActiveState)
        {
            m_NextMapMovementPointsTime = now + Period();
            m_Data->SetNextMapMovementPointsAdd(m_NextMapMovementPointsTime);
        }
        // Stored inverted: true means the points were full at this update. A fall from below to
        // full thus passes the test above once, and the following full frames find true and leave
        // the countdown alone.
        m_LastRefillActiveState = !active;
        m_LastMovementUIUpdate = m_TimeService->UtcNow();
        if (active && now >= m_NextMapMovementPointsTime)
        {
            // Checked before the due time or the wallet is touched, so an invalid period grants
            // nothing instead of a tick per frame.
            const int32_t period = Period();
            if (period < 1)
                return;
            m_NextMapMovementPointsTime = now + period;
            m_Data->SetNextMapMovementPointsAdd(m_NextMapMovementPointsTime);
            // Uncapped: at 29 of 30 points, a RecoveryCount of 5 leads to 34.
            AddMapMovementPoints(m_Settings->RecoveryCount, false);
        }
    }

    void PlayerMapMovementPointsService::CheckDayChange()
    {
        // Listeners of the wallet redraw when the UTC day (and so the day's prices) changes.
        const Engine::DateTime utcNow = m_TimeService->UtcNow();
        if (utcNow.Day() == m_LastMovementUIUpdate.Day())
            return;
        m_LastMovementUIUpdate = utcNow;
        m_CurrencyInventory->WithReason(CurrencyReasons::UiRefresh, std::nullopt)->Add(*m_MapMovementPointsID, 0);
    }

    // Takes the first active event whose difficulty can be chosen; later ones are ignored. Its
    // null result before m_Ready also shields the pricing and refill methods, which rely on it
    // instead of testing m_Ready themselves.
    TimedEvents::ITimedEvent* PlayerMapMovementPointsService::DifficultyEvent() const
    {
        if (!m_Ready || m_TimedEventsSystem == nullptr)
            return nullptr;
        for (TimedEvents::ITimedEvent* timedEvent : m_TimedEventsSystem->ActiveEvents())
            if (timedEvent != nullptr && timedEvent->HasChoosableDifficulty())
                return timedEvent;
        return nullptr;
    }

    // The returned pointer refers into m_Settings and is not owned by the caller. Null, as for a
    // difficulty not yet chosen, means no refill is on offer.
    const Engine::AnimationCurve* PlayerMapMovementPointsService::CostCurve() const
    {
        TimedEvents::ITimedEvent* timedEvent = DifficultyEvent();
        if (timedEvent == nullptr)
            return nullptr;
        switch (m_TimedEventsSystem->GetChosenDifficulty(timedEvent->Id()))
        {
        case MapDifficulty::Normal:
            return &m_Settings->LoadCostsNormalCurve;
        case MapDifficulty::Hard:
            return &m_Settings->LoadCostsHardCurve;
        case MapDifficulty::Brutal:
            return &m_Settings->LoadCostsBrutalCurve;
        case MapDifficulty::Nightmare:
            return &m_Settings->LoadCostsNightmareCurve;
        default:
            return nullptr;
        }
    }

    // Uses the curve as a plain price list: key values are read by position, without
    // interpolation. On failure both the result and the index are -1.
    int32_t PlayerMapMovementPointsService::GetMovementRefillCost(int32_t& movementRefillCostIndex, bool cheapest)
    {
        movementRefillCostIndex = -1;
        const Engine::AnimationCurve* curve = CostCurve();
        if (curve == nullptr)
            return -1;
        const int32_t keyCount = static_cast<int32_t>(curve->Keys().size());
        if (keyCount == 0)
        {
            LoggingConfiguration::GetLogger<PlayerMapMovementPointsService>().Error(
                "The movement refill price list of the chosen difficulty is empty; no refill is offered.");
            return -1;
        }
        // With keys priced 0, 50 and 100, the day's first refill has a last index of -1 and so
        // costs 0, the second 50, the third 100. Later ones stay at 100, because the clamp holds
        // the index at the last key. The cheapest variant takes index 1, or 0 if the list has one
        // key.
        int32_t index = cheapest ? 1 : m_Data->GetLastMovementRefillCostIndex(m_TimeService->UtcNow()) + 1;
        index = std::clamp(index, 0, keyCount - 1);
        movementRefillCostIndex = index;
        return Engine::MathCs::TruncToInt(curve->Keys()[static_cast<size_t>(index)].value);
    }

    // A negative result means no bulk refill. For a difficulty outside the list the factor is 1,
    // but CostCurve has no price list for it, so BulkMapMovementPointsRefill still stops.
    float PlayerMapMovementPointsService::GetBulkRefillGemCostMultiplier()
    {
        TimedEvents::ITimedEvent* timedEvent = DifficultyEvent();
        if (timedEvent == nullptr)
            return -1;
        switch (m_TimedEventsSystem->GetChosenDifficulty(timedEvent->Id()))
        {
        case MapDifficulty::Undefined:
            return -1;
        case MapDifficulty::Normal:
            return m_Settings->BulkRefillGemCostMultiplierNormal;
        case MapDifficulty::Hard:
            return m_Settings->BulkRefillGemCostMultiplierHard;
        case MapDifficulty::Brutal:
            return m_Settings->BulkRefillGemCostMultiplierBrutal;
        case MapDifficulty::Nightmare:
            return m_Settings->BulkRefillGemCostMultiplierNightmare;
        default:
            return 1;
        }
    }

    // A price of 0 is a valid free refill and passes with an empty gem balance.
    bool PlayerMapMovementPointsService::CanRefillMapMovementPoints()
    {
        int32_t index = -1;
        const int32_t price = GetMovementRefillCost(index, false);
        // A negative price means no refill is on offer, not a refill that pays the player.
        return price >= 0 && (*m_CurrencyInventory)[*m_GemID] >= price;
    }

    void PlayerMapMovementPointsService::MapMovementPointsRefill()
    {
        if (!CanRefillMapMovementPoints())
            return;
        int32_t index = -1;
        // Price and index are read before the new index is stored; afterwards the same call would
        // answer with the next, dearer step.
        const int32_t price = GetMovementRefillCost(index, false);
        const Engine::DateTime utcNow = m_TimeService->UtcNow();
        // Buying a refill also starts the regeneration countdown afresh with a full period.
        m_NextMapMovementPointsTime = GetTimeSecondsNow() + Period();
        m_Data->SetLastMovementRefillCostIndex(index, utcNow);
        m_Data->SetNextMapMovementPointsAdd(m_NextMapMovementPointsTime);
        m_LastMovementRefillTime = utcNow;
        m_CurrencyInventory->WithReason(CurrencyReasons::MapMovementRefill, std::nullopt)->Spend(*m_GemID, price);
        AddMapMovementPoints(m_Settings->RecoveryCount, false);
    }

    // Leaves the day's price step and the countdown untouched, so a bulk purchase does not make
    // the next single refill dearer.
    void PlayerMapMovementPointsService::BulkMapMovementPointsRefill()
    {
        int32_t index = -1;
        const float multiplier = GetBulkRefillGemCostMultiplier();
        const int32_t cheapest = GetMovementRefillCost(index, true);
        if (multiplier < 0 || cheapest < 0)
            return;
        // The fraction is dropped in the player's favour: 4.5 times 25 gems is 112.5 and costs
        // 112.
        const int32_t price = Engine::MathCs::TruncToInt(multiplier * static_cast<float>(cheapest));
        if ((*m_CurrencyInventory)[*m_GemID] < price)
            return;
        m_CurrencyInventory->WithReason(CurrencyReasons::MapMovementBulkRefill, std::nullopt)->Spend(*m_GemID, price);
        AddMapMovementPoints(m_Settings->BulkRefillMovementPoints, false);
    }

    // Rounded up, so 0.2 s left shows as 1 and 0 appears only once the tick is due. An overdue
    // time gives 0, not a negative number.
    float PlayerMapMovementPointsService::GetRemainingSecondsToNextMapMovementPoints()
    {
        if (!m_Ready)
            return 0;
        return static_cast<float>(std::ceil(std::max(0.0, m_NextMapMovementPointsTime - GetTimeSecondsNow())));
    }

    const Korvel::Framework::Currencies::GameCurrency* PlayerMapMovementPointsService::GetMapMovementPointsID()
    {
        return m_MapMovementPointsID;
    }

    // Sets the balance instead of adding to it, so points above the maximum are lowered too.
    // OnAddMapMovementPoints is not raised.
    void PlayerMapMovementPointsService::ResetMapMovementPoints()
    {
        if (!m_Ready)
            return;
        m_CurrencyInventory->WithReason(CurrencyReasons::MapMovementReset, std::nullopt)
            ->Set(*m_MapMovementPointsID, m_MaxMovementPoints);
    }

    void PlayerMapMovementPointsService::ResetMovementPointsRefreshTime()
    {
        if (!m_Ready)
            return;
        m_NextMapMovementPointsTime = GetTimeSecondsNow() + Period();
    }
} // namespace Scripts::Runtime::Services::AutoHeal
