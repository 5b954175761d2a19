#pragma once

#include "engine/assets/Catalog.h"
#include "engine/reflect/Json.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/DependencyDescriptor.h"
#include "framework/Shop/ShopProduct.h"
#include "framework/SpecialOffers/ISpecialOffer.h"
#include "framework/Testing/ManualClock.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/Shop/SpecialOfferWithPrefab.h"
#include "game/Shop/ZelvanShopDataService.h"
#include "game/SpecialOffers/SchedulableSpecialOfferSetting.h"
#include "game/SpecialOffers/SpecialOffersCatalogue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace SpecialOffersTesting
{
    using namespace Scripts::Runtime::Shop::SpecialOffers;
    using Korvel::Framework::Shop::SpecialOffers::ISpecialOfferData;
    using Korvel::Framework::Shop::SpecialOffers::SpecialOfferData;

    // An offer that only has an id and remembers its start.
    class IdOffer final : public ISpecialOffer
    {
    public:
        explicit IdOffer(std::string id) : m_Id(std::move(id)) {}
        std::string Id() const override { return m_Id; }
        std::string Name() const override { return m_Id; }
        bool WasShown() const override { return false; }
        bool Expired() const override { return false; }
        Engine::TimeSpan RemainingTime() const override { return Engine::TimeSpan::FromHours(1); }
        Korvel::Framework::Shop::IGameProduct* GetProduct() override { return nullptr; }
        void Start(Engine::DateTime startedAt) override { StartedAt = startedAt; }
        void Update(Engine::DateTime) override {}
        void Load(const ISpecialOfferData&) override {}
        std::shared_ptr<ISpecialOfferData> ToFLatData() const override { return std::make_shared<SpecialOfferData>(); }
        void Show() override {}

        Engine::DateTime StartedAt;

    private:
        std::string m_Id;
    };

    inline std::shared_ptr<IdOffer> Offer(const std::string& id)
    {
        return std::make_shared<IdOffer>(id);
    }

    // An offer of one product, whose id is the product's.
    inline std::shared_ptr<Scripts::Runtime::Shop::SpecialOfferWithPrefab> Single(const std::string& id)
    {
        auto product = Engine::DataAsset::Create<Korvel::Framework::Shop::InGameProduct>();
        product->_ProductId = id;
        auto offer = std::make_shared<Scripts::Runtime::Shop::SpecialOfferWithPrefab>();
        offer->Product = Engine::AssetLink<Korvel::Framework::Shop::GameProduct>(product);
        return offer;
    }

    inline std::shared_ptr<Scripts::Runtime::Shop::MultipleProductsSpecialOfferWithPrefab> Bundle(const std::string& id,
                                                                                                  double hours = 0)
    {
        auto offer = std::make_shared<Scripts::Runtime::Shop::MultipleProductsSpecialOfferWithPrefab>();
        offer->m_OfferId = id;
        offer->OfferTime = Engine::TimeSpan::FromHours(hours);
        return offer;
    }

    // A scheduler's own last offer, as a test sets it.
    struct LastOffer final : Korvel::Framework::Shop::SpecialOffers::ISpecialOfferConditions
    {
        Engine::DateTime At;
        Engine::DateTime LastOfferAdded() const override { return At; }
    };

    // The last store purchase as a test sets it.
    class ShopDataStub final : public Scripts::Runtime::Shop::IZelvanShopDataService
    {
    public:
        ENGINE_DECLARE_BASES(ShopDataStub, IZelvanShopDataService);
        const Scripts::Runtime::Shop::ShopData& Data() const override { return Value; }
        bool IsPayer() const override { return true; }
        Engine::Task<double> GetPriceRate(std::string, std::string) override { co_return 1.0; }
        Scripts::Runtime::Shop::ShopData Value;
    };

    struct TestDefinition : Korvel::Framework::Shop::SpecialOffers::ISpecialOffersDefinition
    {
        explicit TestDefinition(SpecialOfferList offers, int32_t mapId = 0) : Offers(std::move(offers)), MapId(mapId) {}
        SpecialOfferList Offers;
        // The map the definition belongs to (map schedulers).
        int32_t MapId = 0;
        SpecialOfferList SpecialOffers() const override { return Offers; }
    };

    class TestSetting final
        : public Engine::DataAssetOf<TestSetting,
                                     SchedulableSpecialOfferSettingWithDefinitions<TestDefinition, SpecialOfferPayload>>
    {
    };

    inline std::vector<std::string> Ids(const SpecialOfferList& offers)
    {
        std::vector<std::string> ids;
        for (const auto& offer : offers)
            ids.push_back(offer->Id());
        return ids;
    }

    // The offers installer's entry in the shipped start-up scene, with its schedulers' addresses.
    inline Engine::Reflect::Json::Any ShippedOffersInstaller()
    {
        std::ifstream in(std::string(ZELVAN_SOURCE_DIR) + "/content/scenes/Startup.scene.json");
        const auto scene = Engine::Reflect::Json::Any::parse(in);
        std::vector<const Engine::Reflect::Json::Any*> open{&scene};
        while (!open.empty())
        {
            const Engine::Reflect::Json::Any* node = open.back();
            open.pop_back();
            if (node->is_object() && node->value("$type", "") == "SpecialOffersInstaller")
                return *node;
            if (node->is_object() || node->is_array())
                for (const auto& child : *node)
                    open.push_back(&child);
        }
        return {};
    }

    // A runtime with its asset catalogue, an offers catalogue and a context with a clock and a
    // persistence manager over a scratch preferences store.
    class SchedulerTest : public ::testing::Test
    {
    protected:
        using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

        // The services are registered before the clock; a fixture that owns them lists them
        // in a base constructed before this one.
        explicit SchedulerTest(std::initializer_list<Descriptor> services = {})
        {
            for (const Descriptor& service : services)
                Context.Services().Register(service);
            Context.Start({Descriptor(&Clock)});
        }
        ~SchedulerTest() override { SpecialOffersCatalogue::ResetInstance(); }

        // A settings asset with the definitions, in the asset catalogue under the GUID, with the
        // payload its offers give filed in the offers catalogue unless told otherwise.
        std::shared_ptr<TestSetting> AddSetting(const std::string& guid, std::vector<TestDefinition> definitions,
                                                bool withPayload = true)
        {
            auto setting = Engine::DataAsset::Create<TestSetting>();
            setting->m_OffersDefinitions = std::move(definitions);
            return AddAsset(guid, setting, withPayload);
        }

        // A settings asset of any kind, filed as above once its fields are set.
        template <typename TSetting>
        std::shared_ptr<TSetting> AddAsset(const std::string& guid, std::shared_ptr<TSetting> setting,
                                           bool withPayload = true)
        {
            setting->SetName("Setting_" + guid);
            Engine::Catalog::Current().Add("offers/" + guid, setting);
            Engine::Catalog::Current().MapGuid(guid, "offers/" + guid);
            if (withPayload)
                Catalogue->SetPayload(guid, setting->OnCollectPayload());
            return setting;
        }

        Engine::Testing::HeadlessRuntime Runtime;
        std::shared_ptr<SpecialOffersCatalogue> Catalogue = Engine::DataAsset::Create<SpecialOffersCatalogue>();
        Korvel::Framework::Testing::ManualClock Clock;
        Scripts::Runtime::Firebase::Testing::TestPersistenceContext Context;
    };
} // namespace SpecialOffersTesting
