/*
 * Redeems promo codes: ActivateCoupon posts the code to the configured server, the decoded reply
 * becomes currency rewards published on the rewards channel, and the code is then stored as used.
 * Initialize registers the service with the persistence manager, OnStart loads the used codes, and
 * either load callback leaves a statistics object for IsClaimed and SaveCouponKey to work on. The
 * HTTP callbacks may run after the service is gone, so they reach it only through a weak handle.
 */
#include "game/RewardServices/UserGiftsService.h"

#include "engine/crypto/EasyCrypt.h"
#include "framework/Core/Messages.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Events/ChannelId.h"
#include "game/Events/RewardsAcquiredArgs.h"
#include "game/RewardServices/PromoReply.h"
#include "game/Settings/CurrencySettings.h"
#include "game/Settings/SettingsManager.h"
#include "game/Tracking/HttpTool.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Rewards
{
    namespace
    {
        // A positive 32-bit decimal number, nothing else.
        std::optional<int32_t> PositiveAmount(const std::string& text)
        {
            int32_t value = 0;
            const char* end = text.data() + text.size();
            const auto [next, error] = std::from_chars(text.data(), end, value);
            // from_chars stops at the first character it cannot use, so next must reach the end:
            // "12x" is refused. It also takes no plus sign or leading space, and a number above
            // 2147483647 comes back as an error.
            if (text.empty() || error != std::errc() || next != end || value <= 0)
                return std::nullopt;
            return value;
        }
    } // namespace

    UserGiftsService::UserGiftsService(std::shared_ptr<const UserGiftsSettings> settings,
                                       const Settings::CurrencySettings* currencies)
        : m_Settings(std::move(settings)), m_Http(std::make_unique<Korvel::Tracking::HttpTool>()),
          m_Currencies(currencies)
    {
        // Bad settings are only logged and construction goes on; ActivateCoupon answers
        // ConnectionError when the settings or the URL are missing.
        if (m_Settings == nullptr || m_Settings->Url.empty() || m_Settings->DecryptKey.empty() ||
            !Engine::Crypto::EasyCrypt::IsValidAlphabet(m_Settings->Alphabet))
            LoggingConfiguration::GetLogger<UserGiftsService>().Error("INVALID UserGiftsSettings");
    }

    UserGiftsService::~UserGiftsService() = default;

    void UserGiftsService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        // Currencies passed to the constructor win over the global settings. If neither gives any,
        // m_Currencies stays null and ParseGifts returns no rewards.
        if (m_Currencies == nullptr)
            m_Currencies =
                dynamic_cast<const Settings::CurrencySettings*>(Settings::SettingsManager::CurrencySettings());
        auto* persistence = context.ServiceLocator().Get<Korvel::Framework::Persistence::IPersistenceManager>();
        if (persistence == nullptr)
            throw std::invalid_argument("UserGiftsService keeps the redeemed codes through the persistence manager, "
                                        "and none is registered.");
        RegisterToManager(*persistence);
    }

    void UserGiftsService::OnStart()
    {
        Load();
    }

    void UserGiftsService::OnLoadSuccessful(std::shared_ptr<GiftsStatistics> loadedData)
    {
        // A load may succeed with no data; an empty record then takes its place, so the pointer is
        // not null afterwards.
        m_CouponsStats = loadedData != nullptr ? std::move(loadedData) : std::make_shared<GiftsStatistics>();
    }

    void UserGiftsService::OnLoadUnSuccessful()
    {
        m_CouponsStats = std::make_shared<GiftsStatistics>();
    }

    bool UserGiftsService::IsClaimed(const std::string& code) const
    {
        if (m_CouponsStats == nullptr)
            return false;
        const auto& used = m_CouponsStats->GiftsUsed;
        return std::find(used.begin(), used.end(), code) != used.end();
    }

    void UserGiftsService::SaveCouponKey(const std::string& code)
    {
        if (m_CouponsStats == nullptr)
            return;
        if (!IsClaimed(code))
            m_CouponsStats->GiftsUsed.push_back(code);
        Save();
    }

    // Reports through onComplete, at once for a refused code and from the HTTP callbacks
    // otherwise. A repeat call for a code still in flight returns without any report.
    void UserGiftsService::ActivateCoupon(const std::string& code, std::function<void(EGiftResult)> onComplete)
    {
        // Captures onComplete by reference, which holds only because it runs before this method
        // returns; the HTTP callbacks below keep their own copy.
        auto complete = [&onComplete](EGiftResult result)
        {
            if (onComplete)
                onComplete(result);
        };
        if (code.empty())
            return complete(EGiftResult::InvalidKey);
        if (IsClaimed(code))
            return complete(EGiftResult::AlreadyClaimed);
        if (m_Settings == nullptr || m_Settings->Url.empty())
            return complete(EGiftResult::ConnectionError);
        // The first request answers; a second tap must not redeem the code twice.
        if (!m_InFlight.insert(code).second)
            return;

        // The callbacks hold only this weak pointer, so a reply that arrives after m_Self is gone
        // is dropped without touching the service.
        std::weak_ptr<UserGiftsService*> self = m_Self;
        Korvel::Tracking::HttpRequestData request(
            m_Settings->Url + Korvel::Tracking::HttpTool::PercentEncode(code), {{"k", code}},
            [self, code, onComplete](const std::string& reply)
            {
                auto alive = self.lock();
                if (alive == nullptr)
                    return;
                UserGiftsService& service = **alive;
                // Freed before onComplete runs, so the callback may try the same code again after
                // a refusal.
                service.m_InFlight.erase(code);
                const bool ok = service.DecodeResponse(reply);
                // The code is saved only after its rewards were published; a refused code stays
                // unsaved and can be entered again.
                if (ok)
                    service.SaveCouponKey(code);
                if (onComplete)
                    onComplete(ok ? EGiftResult::Success : EGiftResult::InvalidKey);
            });
        request.FailedAction = [self, code, onComplete](const std::string&)
        {
            auto alive = self.lock();
            if (alive == nullptr)
                return;
            (*alive)->m_InFlight.erase(code);
            if (onComplete)
                onComplete(EGiftResult::ConnectionError);
        };
        // This limit and the failure handler must be set before the request is moved into the
        // queue.
        request.MaxResponseBytes = MaxReplyBytes;
        m_Http->QueuePostRequest(std::move(request));
    }

    std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>> UserGiftsService::
        ParseGifts(const std::vector<CouponResultTypeVo>& lines) const
    {
        std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>> rewards;
        if (m_Currencies == nullptr)
            return rewards;
        for (const CouponResultTypeVo& line : lines)
        {
            const Settings::CurrencyLink* currency = nullptr;
            if (line.type == "addGems" || line.type == "addGemsAso")
                currency = &m_Currencies->Gems;
            else if (line.type == "addGold" || line.type == "addGoldAso")
                currency = &m_Currencies->Gold;
            const std::optional<int32_t> amount = PositiveAmount(line.value);
            // The first unknown type or bad amount ends the list but keeps what came before: gems
            // 5, gold 0, gems 3 gives only the 5 gems.
            if (currency == nullptr || !amount)
                break;
            auto reward = std::make_shared<Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount>();
            reward->Currency = *currency;
            reward->SetAmount(*amount);
            rewards.push_back(std::move(reward));
        }
        return rewards;
    }

    bool UserGiftsService::DecodeResponse(const std::string& reply)
    {
        // m_Settings is dereferenced unchecked: the request that leads here is queued only after
        // ActivateCoupon found it non-null.
        const std::optional<CouponVo> read = ReadPromoReply(reply, m_Settings->DecryptKey, m_Settings->Alphabet);
        if (!read)
        {
            // The reply is never logged.
            LoggingConfiguration::GetLogger<UserGiftsService>().Warning(
                "The promo server's reply is no coupon record.");
            return false;
        }
        const CouponVo& coupon = *read;
        if (coupon.status != "success")
            return false;
        auto rewards = ParseGifts(coupon.result);
        // A success status without one usable gift counts as a failure, so the player gets
        // InvalidKey and the code is not stored.
        if (rewards.empty())
            return false;
        auto args = Scripts::Events::RewardsAcquiredArgs::Create(
            std::move(rewards), Scripts::Events::RewardSource::Shop, -1, "Player_Gift", std::string());
        Korvel::Framework::Core::Messages::Publish(Scripts::Runtime::Events::ChannelId::REWARDS_ACQUIRED, &args);
        return true;
    }
} // namespace Scripts::Runtime::Rewards
