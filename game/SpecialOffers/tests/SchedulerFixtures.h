/*
 * Shared setup for the scheduler tests: a bare offer, a definition, a setting asset and a fixture
 * that wires them together. A test calls AddSetting to file a setting under a GUID, points its
 * scheduler at that GUID and then initializes it with the fixture's context. Results are compared
 * by offer id.
 */
#pragma once

#include "engine/assets/Catalog.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/DependencyDescriptor.h"
#include "framework/SpecialOffers/ISpecialOffer.h"
#include "framework/Testing/ManualClock.h"
#include "game/SpecialOffers/SchedulableSpecialOfferSetting.h"
#include "game/SpecialOffers/SpecialOffersCatalogue.h"
#include "game/Testing/TestPersistenceContext.h"

#include <gtest/gtest.h>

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
        // The id doubles as the name. The offer never expires, never counts as shown and has no
        // product, so those states cannot influence a test.
        explicit IdOffer(std::string id) : m_Id(std::move(id)) {}
        std::string Id() const override { return m_Id; }
        std::string Name() const override { return m_Id; }
        bool WasShown() const override { return false; }
        bool Expired() const override { return false; }
        Engine::TimeSpan RemainingTime() const override { return Engine::TimeSpan::FromHours(1); }
        Korvel::Framework::Shop::IGameProduct* GetProduct() override { return nullptr; }
        // The start time is kept in a public field so that a test can check which time the offer
        // was started with.
        void Start(Engine::DateTime startedAt) override { StartedAt = startedAt; }
        void Update(Engine::DateTime) override {}
        void Load(const ISpecialOfferData&) override {}
        std::shared_ptr<ISpecialOfferData> ToFLatData() const override { return std::make_shared<SpecialOfferData>(); }
        void Show() override {}

        Engine::DateTime StartedAt;

    private:
        std::string m_Id;
    };

    // Each call makes a new object, so two offers with the same id are equal by id but not by
    // pointer.
    inline std::shared_ptr<IdOffer> Offer(const std::string& id)
    {
        return std::make_shared<IdOffer>(id);
    }

    struct TestDefinition : Korvel::Framework::Shop::SpecialOffers::ISpecialOffersDefinition
    {
        // The map id can be left out by tests that do not deal with maps; it is then 0.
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

    // Keeps the order and any duplicates, so a test can compare a whole list at once. The entries
    // must not be null.
    inline std::vector<std::string> Ids(const SpecialOfferList& offers)
    {
        std::vector<std::string> ids;
        for (const auto& offer : offers)
            ids.push_back(offer->Id());
        return ids;
    }

    // A runtime with its asset catalogue, an offers catalogue and a context with a clock and a
    // persistence manager over a scratch preferences store.
    class SchedulerTest : public ::testing::Test
    {
    protected:
        SchedulerTest()
        {
            // The context gets the address of the fixture's clock, so a test that moves Clock
            // moves the time its services see.
            Context.Start({Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>(&Clock)});
        }
        // This body runs before the members are destroyed, so the shared catalogue instance is
        // dropped while Catalogue and Runtime still exist.
        ~SchedulerTest() override { SpecialOffersCatalogue::ResetInstance(); }

        // A settings asset with the definitions, in the asset catalogue under the GUID, with the
        // payload its offers give filed in the offers catalogue unless told otherwise.
        std::shared_ptr<TestSetting> AddSetting(const std::string& guid, std::vector<TestDefinition> definitions,
                                                bool withPayload = true)
        {
            auto setting = Engine::DataAsset::Create<TestSetting>();
            setting->SetName("Setting_" + guid);
            setting->m_OffersDefinitions = std::move(definitions);
            // The asset is stored under a path and the GUID is then mapped to that path. For
            // "Maps" the path is "offers/Maps", and a reference made from "Maps" resolves through
            // it.
            Engine::Catalog::Current().Add("offers/" + guid, setting);
            Engine::Catalog::Current().MapGuid(guid, "offers/" + guid);
            // The payload is collected from the setting itself, so this has to come after the
            // definitions have been moved in.
            if (withPayload)
                Catalogue->SetPayload(guid, setting->OnCollectPayload());
            return setting;
        }

        // Member order matters: Runtime is built before the catalogue asset is created and
        // destroyed last, and Context, declared after Clock, goes away before the clock it was
        // given.
        Engine::Testing::HeadlessRuntime Runtime;
        std::shared_ptr<SpecialOffersCatalogue> Catalogue = Engine::DataAsset::Create<SpecialOffersCatalogue>();
        Korvel::Framework::Testing::ManualClock Clock;
        Scripts::Runtime::Firebase::Testing::TestPersistenceContext Context;
    };
} // namespace SpecialOffersTesting
