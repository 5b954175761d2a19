/*
 * Ties special offers to a timed event: an offer may be added only while the event runs and within
 * a set window of its time. The settings class gathers the offers and puts the tier flag and the
 * longest offer time into a payload. The scheduler takes the flag in OnInitialize, decides in
 * OnShouldAddOffer, picks in OnGetNewOffer and sets the start time in OnStartOffer. With
 * difficulty tiers, the player's chosen difficulty selects the offer, which is then timed to end
 * with the event.
 */
#include "game/TimedEvents/TimedEventSpecialOfferScheduler.h"

#include "framework/Core/ITimeService.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/TimedEvents/ITimedEventsSystem.h"
#include "game/TimedEvents/TimedEventSettings.h"

#include <algorithm>

namespace Scripts::Runtime::Shop::SpecialOffers
{
    using Korvel::Framework::Logging::LoggingConfiguration;

    namespace
    {
        // The result is in days, with fractions, and is 0 when there are no offers; links without
        // an offer are skipped.
        double LongestOfferDays(const std::vector<MultipleSpecialOfferDefinition>& definitions)
        {
            double longest = 0;
            for (const MultipleSpecialOfferDefinition& definition : definitions)
                for (const auto& offer : definition.Offers)
                    if (offer != nullptr)
                        longest = std::max(longest, offer->OfferTime.TimeSpan().TotalDays());
            return longest;
        }
    } // namespace

    // MaxOfferInterval becomes the least number of days between two offers in OnShouldAddOffer.
    // With tiers, the first tier alone is measured and stands for the others; with no tiers
    // defined the interval is 0.
    std::shared_ptr<TimedEventSpecialOfferPayload> TimedEventSpecialOfferSettings::OnCollectPayload() const
    {
        auto payload = SchedulableSpecialOfferSettingWithDefinitions::OnCollectPayload();
        payload->UsesDifficultyTiers = UsesDifficultyTiers;
        if (UsesDifficultyTiers)
            payload->MaxOfferInterval =
                DifficultyTieredOffers.empty() ? 0 : LongestOfferDays(DifficultyTieredOffers.front().Offers);
        else
            payload->MaxOfferInterval = LongestOfferDays(m_OffersDefinitions);
        return payload;
    }

    void TimedEventSpecialOfferSettings::OnCollectOffers(SpecialOfferList& result) const
    {
        SchedulableSpecialOfferSettingWithDefinitions::OnCollectOffers(result);
        if (!UsesDifficultyTiers)
            return;
        // Offers from all tiers are listed, since the player's choice is not known here.
        for (const auto& tier : DifficultyTieredOffers)
            for (const MultipleSpecialOfferDefinition& definition : tier.Offers)
                for (const auto& offer : definition.Offers)
                    result.push_back(offer);
    }

    // Reports a wrong tier setup to the log and changes nothing.
    void TimedEventSpecialOfferSettings::DEBUG_CheckDifficultyTieredOffers(bool usesDifficultyTiers) const
    {
        if (!usesDifficultyTiers)
            return;
        auto logger = LoggingConfiguration::GetLogger<TimedEventSpecialOfferSettings>();
        if (DifficultyTieredOffers.empty())
            logger.Error("###DifficultyTiers: m_DifficultyTieredOffers is null , offer :{}", Name());
        else if (DifficultyTieredOffers.size() != TIER_COUNT)
            logger.Error("###DifficultyTiers: m_DifficultyTieredOffers count is not 4, actual count: {} offer :{}",
                         DifficultyTieredOffers.size(), Name());
    }

    TimedEventSpecialOfferScheduler::TimedEventSpecialOfferScheduler() = default;
    TimedEventSpecialOfferScheduler::~TimedEventSpecialOfferScheduler() = default;

    // A copy is a fresh scheduler: it shares the designer fields, not the run-time state.
    TimedEventSpecialOfferScheduler::TimedEventSpecialOfferScheduler(const TimedEventSpecialOfferScheduler& other)
        : DataAssetOf(other), m_OfferAditionBeforeEnd(other.m_OfferAditionBeforeEnd),
          m_UseTimeAfterStart(other.m_UseTimeAfterStart), m_OfferAditionAfterStart(other.m_OfferAditionAfterStart),
          m_OfferConditions(other.m_OfferConditions), m_EventSetting(other.m_EventSetting)
    {
    }

    // Must run before the other calls: it creates this scheduler's own condition instances and
    // gives them their contexts. Event conditions exist only if an event is set, so later code
    // tests the pointer.
    void TimedEventSpecialOfferScheduler::OnInitialize(Boothstrap::IZelvanGameContext& context,
                                                       TimedEventSpecialOfferPayload& payload)
    {
        if (m_EventSetting != nullptr)
        {
            m_EventConditions =
                std::make_unique<Conditions::ConditionInstances>(m_EventSetting->Condition.Instantiate());
            m_EventConditions->SetContexts(context.GeneralLocator());
        }
        m_Conditions = std::make_unique<Conditions::ConditionInstances>(m_OfferConditions.Instantiate());
        m_Conditions->SetContexts(context.GeneralLocator());
        m_TimedEvents = context.ServiceLocator().Get<TimedEvents::ITimedEventsSystem>();
        m_Time = context.ServiceLocator().Get<Korvel::Framework::Core::ITimeService>();
        // Kept as a member because OnGetNewOffer and OnStartOffer are not handed the payload.
        m_UsesDifficultyTiers = payload.UsesDifficultyTiers;
    }

    // Drops the conditions and the borrowed service pointers, which the methods below test for
    // null before use.
    void TimedEventSpecialOfferScheduler::OnDeinitialize()
    {
        m_EventConditions = nullptr;
        m_Conditions = nullptr;
        m_TimedEvents = nullptr;
        m_Time = nullptr;
    }

    bool TimedEventSpecialOfferScheduler::OnShouldAddOffer(const TimedEventSpecialOfferPayload& payload,
                                                           Engine::DateTime now, const ISpecialOfferConditions& input,
                                                           const SpecialOfferList& activeOffers)
    {
        // Without its event it has no schedule to go by.
        if (m_EventSetting == nullptr || m_EventSetting->Schedule == nullptr)
            return false;
        if ((m_EventConditions != nullptr && !m_EventConditions->IsTrue()) ||
            (m_Conditions != nullptr && !m_Conditions->IsTrue()))
            return false;
        const double days = (now - input.LastOfferAdded()).TotalDays();
        const auto [running, startedAt] = m_EventSetting->Schedule->ShouldRun(*m_EventSetting, now);
        const Engine::TimeSpan left = m_EventSetting->Schedule->GetRemainingTime(*m_EventSetting, startedAt, now);
        // For a 3-day event with both limits at 2 days, less than 2 days left means after day 1,
        // and less than 2 days since the start means before day 2, so offers are added between the
        // two. Without m_UseTimeAfterStart the window stays open to the end.
        bool inWindow = left < m_OfferAditionBeforeEnd.TimeSpan();
        if (m_UseTimeAfterStart)
            inWindow = inWindow && now - startedAt < m_OfferAditionAfterStart.TimeSpan();
        // The running test belongs here because the schedule returns a start time even when the
        // event is not due, and the window worked out from it then means nothing. The day count
        // keeps a new offer back until the longest one could have run out since the last was
        // added.
        if (!inWindow || days < payload.MaxOfferInterval || !running)
            return false;
        // Where the player can choose a difficulty, the choice alone decides from here on: no
        // offer before it is made, as OnGetNewOffer needs it to find the tier.
        if (m_UsesDifficultyTiers && m_TimedEvents != nullptr &&
            m_TimedEvents->HasChoosableDifficulty(m_EventSetting->Id))
            return m_TimedEvents->HasChosenDifficulty(m_EventSetting->Id);
        return std::none_of(payload.OfferIds.begin(), payload.OfferIds.end(),
                            [&](const std::string& id) { return SpecialOffersUtility::IsActive(activeOffers, id); });
    }

    // Returns the first offer of the chosen tier, or a random one when tiers are off. A difficulty
    // that matches no tier is logged and also falls back to the random pick, whereas a matching
    // tier without offers gives null.
    std::shared_ptr<ISpecialOffer> TimedEventSpecialOfferScheduler::OnGetNewOffer(
        TimedEventSpecialOfferSettings& setting, const SpecialOfferList& offers, const SpecialOfferList& activeOffers)
    {
        if (m_UsesDifficultyTiers)
        {
            const int32_t difficulty =
                m_TimedEvents != nullptr && m_EventSetting != nullptr
                    ? static_cast<int32_t>(m_TimedEvents->GetChosenDifficulty(m_EventSetting->Id))
                    : static_cast<int32_t>(Map::MapDifficulty::Undefined);
            auto logger = LoggingConfiguration::GetLogger<TimedEventSpecialOfferScheduler>();
            // The difficulty's numeric value is the index into the tiers, so their order must
            // follow the enum.
            if (difficulty >= 0 && difficulty < static_cast<int32_t>(setting.DifficultyTieredOffers.size()))
            {
                logger.Debug("###DifficultyTiers: offer selected for chosen difficulty {} , offer :{}", difficulty,
                             setting.Name());
                const auto& tier = setting.DifficultyTieredOffers[static_cast<size_t>(difficulty)];
                if (tier.Offers.empty() || tier.Offers.front().Offers.empty())
                    return nullptr;
                return tier.Offers.front().Offers.front();
            }
            logger.Error("###DifficultyTiers: No offer defined for chosen difficulty {} , offer :{}", difficulty,
                         setting.Name());
        }
        return SpecialOffersUtility::PickRandomOffer(offers, activeOffers);
    }

    void TimedEventSpecialOfferScheduler::OnStartOffer(ISpecialOffer* offer, Engine::DateTime startedAt)
    {
        if (offer == nullptr)
            return;
        // Only this type gives access to OfferTime, so other kinds of offer start at the plain
        // time.
        auto* bundle = dynamic_cast<Korvel::Framework::Shop::SpecialOffers::SpecialOffer*>(offer);
        if (!m_UsesDifficultyTiers || bundle == nullptr || m_EventSetting == nullptr ||
            m_EventSetting->Schedule == nullptr || m_Time == nullptr)
        {
            offer->Start(startedAt);
            return;
        }
        // Started so that it ends with the event; a start in the future stops it at its first update.
        const Engine::DateTime now = m_Time->Now();
        const auto [running, scheduledIn] = m_EventSetting->Schedule->ShouldRun(*m_EventSetting, now);
        const Engine::TimeSpan left = m_EventSetting->Schedule->GetRemainingTime(*m_EventSetting, scheduledIn, now);
        // Back-dates the start by the part of the offer that will not fit. With a 48-hour offer,
        // 30 hours left and startedAt equal to now, it starts 18 hours ago and so ends in 30
        // hours, together with the event.
        offer->Start(startedAt - (bundle->OfferTime.TimeSpan() - left));
    }
} // namespace Scripts::Runtime::Shop::SpecialOffers
