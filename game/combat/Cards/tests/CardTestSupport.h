/*
 * Gives the card tests a minimal card, a payload, reference aliases and a repository, plus a
 * fixture that runs them over content files on disk. The fixture starts a runtime, registers the
 * types and points the catalogue at the fixture folder; its destructor resets the shared
 * registries, so one test's registrations do not reach the next. Tests put addresses into the
 * repository's list before they call Initialize.
 */
#pragma once

#include "engine/assets/Catalog.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/MetaCards/GameCardLevelAtributes.h"
#include "framework/Settings/SettingsTypes.h"
#include "game/Cards/CardTypes.h"
#include "game/Cards/GameCardCatalogue.h"
#include "game/Cards/GameCardReference.h"
#include "game/Cards/GameCardRepositoryService.h"
#include "game/Cards/GameCardWithAttributes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A small card kind on the real card base, with its references, payload and repository.
namespace CardTests
{
    struct TestLevel : Korvel::Framework::MetaCards::GameCardLevelAtributes
    {
        int32_t Power = 0;
    };

    class TestCard : public Scripts::Cards::GameCardWithAttributes<TestLevel>
    {
    public:
        KORVEL_SETTING(TestCard, Scripts::Cards::GameCardWithAttributes<TestLevel>);

    private:
        friend struct Engine::Reflect::Access;
        // Names no field, since the class adds none to its base. It is private, so Reflect::Access
        // must stay a friend to reach it.
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<TestCard>("TestCard")
                .Base<Scripts::Cards::GameCardWithAttributes<TestLevel>>();
        }
    };

    // A payload class of its own: the catalogue's plain card payloads are none to it.
    class TestCardPayload : public Scripts::Cards::GameCardPayload
    {
    public:
        ENGINE_DECLARE_BASES(TestCardPayload, Scripts::Cards::GameCardPayload);
        int32_t Extra = 0;
    };

    using CardReference = Scripts::Cards::GameCardReference<TestCard>;
    using TypedReference = Scripts::Cards::GameCardReference<TestCard, TestCardPayload>;

    class TestRepository : public Scripts::Cards::GameCardRepositoryService<TestCard, CardReference,
                                                                            Scripts::Cards::GameCardPayload, TestLevel>
    {
    public:
        std::shared_ptr<Engine::DataAsset> Clone() const override { return std::make_shared<TestRepository>(*this); }

        // Fill this before Initialize: lookups return pointers to its elements, and a later
        // emplace_back may move them.
        std::vector<CardReference> m_CardRepository;

    protected:
        const std::vector<CardReference>& GetReferences() override { return m_CardRepository; }
        const TestLevel* GetAttributes(const CardReference& reference, int32_t level) override
        {
            // A reference that yields no card gives null instead of failing. The level counts from
            // 1, and the card clamps it to its entries.
            const auto card = reference.Asset();
            return card != nullptr ? &card->GetLevelAttributes(level) : nullptr;
        }
    };

    // A runtime over the fixture content with the card classes registered.
    class CardTest : public ::testing::Test
    {
    protected:
        CardTest()
        {
            Scripts::Cards::RegisterCardTypes();
            Korvel::Framework::Settings::SettingsTypes::Register<TestCard>("TestCard");
            Engine::Reflect::TypeRegistry::Register<TestCardPayload>("TestCardPayload");
            catalog.SetContentRoot(std::string(ZELVAN_TEST_DIR) + "/fixtures/content");
        }
        // Runs before the members are destroyed, so the catalogue and the type registry are reset
        // while the runtime still exists.
        ~CardTest() override
        {
            Scripts::Cards::GameCardCatalogue::ResetInstance();
            Engine::Reflect::TypeRegistry::Reset();
        }

        // The fatal assertions of gtest need a function that returns void, so a constructor cannot
        // hold this one itself and calls here instead.
        void LoadCatalogue() { ASSERT_NE(catalog.LoadPinned("catalogues/Cards"), nullptr); }

        // Declared before catalog and therefore constructed first, so that Current() is asked with
        // the runtime already up.
        Engine::Testing::HeadlessRuntime runtime;
        Engine::Catalog& catalog = Engine::Catalog::Current();
    };
} // namespace CardTests

// An explicit specialization must be declared before the first use of Describe for this type. As
// constexpr it is also inline, so several test files can include it.
template <> constexpr auto Engine::Reflect::Describe<CardTests::TestLevel>()
{
    using T = CardTests::TestLevel;
    return Record<T>("TestLevel")
        .Base<Korvel::Framework::MetaCards::GameCardLevelAtributes>()
        .Field("Power", &T::Power);
}

template <> constexpr auto Engine::Reflect::Describe<CardTests::TestCardPayload>()
{
    using T = CardTests::TestCardPayload;
    return Record<T>("TestCardPayload").Base<Scripts::Cards::GameCardPayload>().Field("Extra", &T::Extra);
}
