#pragma once

#include "engine/core/SceneObject.h"
#include "engine/platform/AdMediation.h"
#include "engine/platform/ConsentSdk.h"
#include "engine/platform/OfferwallSdk.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/DependencyDescriptor.h"
#include "framework/Core/Messages.h"
#include "game/Ads/AdsService.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/FakePurchaser.h"
#include "game/ServicesTesting/FakeAnalytics.h"
#include "game/ServicesTesting/FakeRemoteConfig.h"
#include "game/Shop/ZelvanShopDataService.h"

namespace Korvel::Ads::Testing
{
    // Purchases booked as the test sets them.
    class ShopRecord final : public Scripts::Runtime::Shop::IZelvanShopDataService
    {
    public:
        ENGINE_DECLARE_BASES(ShopRecord, IZelvanShopDataService);

        // Returns a reference to Value, so a change made by the test shows at the next read.
        const Scripts::Runtime::Shop::ShopData& Data() const override { return Value; }
        bool IsPayer() const override { return Value.Purchases > 0; }
        Engine::Task<double> GetPriceRate(std::string, std::string) override { co_return 1.0; }

        Scripts::Runtime::Shop::ShopData Value;
    };

    // The ads service on a scene object, initialized by a container with its neighbours, over
    // the SDK stand-ins configured as the test says (the consent as the test left it).
    struct AdsWorld
    {
        explicit AdsWorld(Engine::Platform::AdMediationOptions mediation = {},
                          Engine::Platform::OfferwallOptions offerwall = {}, int32_t purchases = 0)
        {
            // Old records must go before the new options come, and both before the service exists,
            // because initializing it already calls the SDKs.
            Engine::Platform::AdMediation::Reset();
            Engine::Platform::OfferwallSdk::Reset();
            Engine::Platform::AdMediation::Configure(std::move(mediation));
            Engine::Platform::OfferwallSdk::Configure(std::move(offerwall));
            // Must be set before Initialize, so that the service finds the right payer state when
            // it connects.
            Shop.Value.Purchases = purchases;
            Ads = Engine::SceneObject::Create("Ads")->AddComponent<AdsService>();
            using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;
            // The container gets the addresses of members, which is why the struct cannot be
            // copied.
            Context.DependencyManager().Register({Descriptor(&Shop), Descriptor(&Analytics), Descriptor(&RemoteConfig),
                                                  Descriptor(&Purchaser), Descriptor(Ads)});
            Context.DependencyManager().Initialize();
        }

        ~AdsWorld()
        {
            // Shut down first, while the fakes are still alive: members are destroyed only after
            // this body. Consent is reset here and not in the constructor, so a test can set it
            // before building the world.
            Context.DependencyManager().Deinitialize();
            Korvel::Framework::Core::Messages::Reset();
            Engine::Platform::ConsentSdk::Reset();
        }

        AdsWorld(const AdsWorld&) = delete;
        AdsWorld& operator=(const AdsWorld&) = delete;

        // Declared first, hence built before the other members and destroyed after them.
        Engine::Testing::HeadlessRuntime Runtime;
        Scripts::Testing::FakeGameContext Context;
        ShopRecord Shop;
        Scripts::Testing::FakeAnalytics Analytics;
        Scripts::Testing::FakeRemoteConfig RemoteConfig;
        Scripts::Testing::FakePurchaser Purchaser;
        // Borrowed: the component belongs to the scene object made in the constructor and is not
        // deleted here.
        AdsService* Ads = nullptr;
    };

    // Changes only the delivery; all other options passed in are kept, so it can be combined with
    // them.
    inline Engine::Platform::AdMediationOptions Scripted(Engine::Platform::AdMediationOptions options = {})
    {
        options.Delivery = Engine::Platform::SdkDelivery::Scripted;
        return options;
    }

    // Counts since the last Reset, in practice since the current AdsWorld was built.
    inline size_t CallCount(const std::string& kind)
    {
        return Engine::Platform::AdMediation::CallsOf(kind).size();
    }
} // namespace Korvel::Ads::Testing
