#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/TypeInfo.h"
#include "engine/reflect/Describe.h"
#include "framework/Core/IService.h"
#include "framework/Core/IStarteable.h"
#include "framework/MetaRewards/Interfaces/IRewardAmount.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Firebase/PersistentObjectBase.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Korvel::Tracking
{
    class HttpTool;
}
namespace Scripts::Runtime::Settings
{
    class CurrencySettings;
}

namespace Scripts::Runtime::Rewards
{
    enum class EGiftResult : int32_t
    {
        InvalidKey = 0,
        // The promo server could not be reached, or did not answer in time.
        ConnectionError = 1,
        AlreadyClaimed = 2,
        Success = 4,
    };

    // Designer settings of the promo server. The key and the alphabet are the agreement with the
    // server: they are never logged.
    class UserGiftsSettings : public Engine::DataAssetOf<UserGiftsSettings>
    {
    public:
        // The code is appended to it.
        std::string Url;
        std::string DecryptKey;
        // The reply cipher's 66 distinct characters.
        std::string Alphabet;
    };

    // The codes redeemed on this device, in redemption order.
    struct GiftsStatistics
    {
        std::vector<std::string> GiftsUsed;
    };

    struct CouponResultTypeVo
    {
        std::string type;
        std::string value;
    };

    struct CouponVo
    {
        std::string status;
        std::string key;
        std::string reason;
        std::vector<CouponResultTypeVo> result;
    };

    class IUserGiftsService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IUserGiftsService, Korvel::Framework::Core::IService);

        // Answers once, later, unless the same code is already on its way.
        virtual void ActivateCoupon(const std::string& code, std::function<void(EGiftResult)> onComplete) = 0;
    };

    // Redeems promo codes: the code goes to the promo server, its enciphered reply's gem and gold
    // lines are announced as acquired rewards, and the code is remembered so that this device
    // redeems it once.
    class UserGiftsService final : public IUserGiftsService,
                                   public Boothstrap::IInitializableContext,
                                   public Korvel::Framework::Core::IStarteable,
                                   public Firebase::PersistentObjectBase<std::shared_ptr<GiftsStatistics>>
    {
    public:
        ENGINE_DECLARE_BASES(UserGiftsService, IUserGiftsService, Boothstrap::IInitializableContext,
                             Korvel::Framework::Core::IStarteable);

        static constexpr const char* PersistenceKey = "Coupons_Stats";
        // A reply is a handful of lines; anything longer is not one.
        static constexpr size_t MaxReplyBytes = 64 * 1024;

        // Without currencies, the settings manager's are taken at Initialize.
        explicit UserGiftsService(std::shared_ptr<const UserGiftsSettings> settings,
                                  const Settings::CurrencySettings* currencies = nullptr);
        ~UserGiftsService() override;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void OnStart() override;

        std::string Key() const override { return PersistenceKey; }
        void OnLoadSuccessful(std::shared_ptr<GiftsStatistics> loadedData) override;
        void OnLoadUnSuccessful() override;
        std::shared_ptr<GiftsStatistics> OnSave() override { return m_CouponsStats; }

        void ActivateCoupon(const std::string& code, std::function<void(EGiftResult)> onComplete) override;
        bool IsClaimed(const std::string& code) const;

        // The gem and gold lines up to the first of another type or with a value that is not a
        // positive 32-bit decimal number.
        std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>> ParseGifts(
            const std::vector<CouponResultTypeVo>& lines) const;

    private:
        bool DecodeResponse(const std::string& reply);
        void SaveCouponKey(const std::string& code);

        std::shared_ptr<const UserGiftsSettings> m_Settings;
        std::unique_ptr<Korvel::Tracking::HttpTool> m_Http;
        const Settings::CurrencySettings* m_Currencies = nullptr;
        std::shared_ptr<GiftsStatistics> m_CouponsStats;
        std::set<std::string> m_InFlight;
        // Replies that come after the service is gone find it gone through this.
        std::shared_ptr<UserGiftsService*> m_Self = std::make_shared<UserGiftsService*>(this);
    };
} // namespace Scripts::Runtime::Rewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::UserGiftsSettings>()
{
    using T = Scripts::Runtime::Rewards::UserGiftsSettings;
    return Record<T>("UserGiftsSettings")
        .Field("Url", &T::Url)
        .Field("DecryptKey", &T::DecryptKey)
        .Field("Alphabet", &T::Alphabet);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::GiftsStatistics>()
{
    using T = Scripts::Runtime::Rewards::GiftsStatistics;
    return Record<T>("GiftsStatistics").Field("GiftsUsed", &T::GiftsUsed);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::CouponResultTypeVo>()
{
    using T = Scripts::Runtime::Rewards::CouponResultTypeVo;
    return Record<T>("CouponResultTypeVo").Field("type", &T::type).Field("value", &T::value);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::CouponVo>()
{
    using T = Scripts::Runtime::Rewards::CouponVo;
    return Record<T>("CouponVo")
        .Field("status", &T::status)
        .Field("key", &T::key)
        .Field("reason", &T::reason)
        .Field("result", &T::result);
}
