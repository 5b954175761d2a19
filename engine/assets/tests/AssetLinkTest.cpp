/*
 * Tests the two ways a record points at another asset: a typed link, which loads on first use, and
 * a reference, which can also name a sub-object. The first test takes them through JSON and back;
 * the second follows a link from address to loaded object. The fixture registers the data asset
 * class and points the current catalogue at the test content, which both tests share.
 */
#include "engine/assets/AssetLink.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/DataAssetTypes.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/log/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/FieldJson.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
    class Settings : public Engine::DataAssetOf<Settings>
    {
    public:
        std::string Title;
        int Level = 0;
    };

    // A designer record that points at other assets.
    struct Card
    {
        Engine::AssetLink<Settings> Config;
        Engine::AssetLink<Engine::SpriteAsset> Icon;
        Engine::AssetRef Portrait;
    };
} // namespace

template <> constexpr auto Engine::Reflect::Describe<Settings>()
{
    return Record<Settings>("Settings").Field("Title", &Settings::Title).Field("Level", &Settings::Level);
}

template <> constexpr auto Engine::Reflect::Describe<Card>()
{
    return Record<Card>("Card")
        .Field("Config", &Card::Config)
        .Field("Icon", &Card::Icon)
        .Field("Portrait", &Card::Portrait);
}

namespace
{
    class AssetLinkTest : public ::testing::Test
    {
    protected:
        AssetLinkTest()
        {
            // The class is registered as "TestConfig" although its record is described as
            // "Settings": the two names need not agree.
            Engine::DataAssetTypes::Register<Settings>("TestConfig");
            catalog.SetContentRoot(std::string(ZELVAN_TEST_DIR) + "/fixtures/content");
        }
        // The body runs before the members are destroyed, so the types are reset while the runtime
        // still exists.
        ~AssetLinkTest() override { Engine::Reflect::TypeRegistry::Reset(); }

        // Declared before the catalogue reference, so the runtime is built first.
        Engine::Testing::HeadlessRuntime runtime;
        Engine::Catalog& catalog = Engine::Catalog::Current();
    };
} // namespace

TEST_F(AssetLinkTest, LinksAndReferencesAreAddressesInDesignerFiles)
{
    using Engine::Reflect::FieldJson;
    // Covers three forms at once: a link as a plain string, an unset link as null, and a reference
    // as an object with a sub-object name.
    const Card card = FieldJson::FromJson<Card>(
        R"({"Config":"assets/Config","Icon":null,"Portrait":{"Key":"sprites/sheet","SubObjectName":"knight"}})");
    EXPECT_EQ(card.Config.Key(), "assets/Config");
    EXPECT_FALSE(card.Icon.IsSet());
    EXPECT_EQ(card.Portrait.Key(), "sprites/sheet");
    EXPECT_EQ(card.Portrait.SubObjectName(), "knight");
    // Writing is not an exact mirror of reading: the null Icon comes back as an empty string.
    EXPECT_EQ(FieldJson::ToJson(card),
              R"({"Config":"assets/Config","Icon":"","Portrait":{"Key":"sprites/sheet","SubObjectName":"knight"}})");
    // A reference may also be a bare string, which is then the key with no sub-object.
    EXPECT_EQ(FieldJson::FromJson<Card>(R"({"Portrait":"sprites/knight"})").Portrait.SubObjectName(), "");
    // A number is no link and an array is no reference; both throw instead of leaving the field
    // unset.
    EXPECT_THROW(FieldJson::FromJson<Card>(R"({"Config":3})"), Engine::Reflect::FormatError);
    EXPECT_THROW(FieldJson::FromJson<Card>(R"({"Portrait":[1]})"), Engine::Reflect::FormatError);
}

TEST_F(AssetLinkTest, ALinkLoadsItsAssetOnFirstUseAndKeepsItForTheRun)
{
    Card card;
    card.Config = Engine::AssetLink<Settings>("assets/Config");
    // Making the link loads nothing; the Get below does, without a frame being run.
    EXPECT_FALSE(catalog.IsLoaded("assets/Config"));
    ASSERT_NE(card.Config.Get(), nullptr);
    EXPECT_EQ(card.Config->Title, "Arena");
    EXPECT_EQ(catalog.UserCount("assets/Config"), 0) << "a pinned load counts no user";
    // A copied link leads to the same object, not to a second load.
    const Card copy = card;
    EXPECT_EQ(copy.Config.Get(), card.Config.Get());

    auto sprite =
        std::make_shared<Engine::SpriteAsset>(Engine::Render::Sprite::CreatePlaceholder("units/knight", 8, 8));
    catalog.Add("sprites/units/knight", sprite);
    card.Icon = Engine::AssetLink<Engine::SpriteAsset>("sprites/units/knight");
    EXPECT_EQ(card.Icon->Sprite()->Name(), "units/knight");

    Engine::Log::ScopedCapture log;
    const Engine::AssetLink<Settings> missing("assets/Missing");
    // Asked twice on purpose, so that the count below can tell one report from two.
    EXPECT_EQ(missing.Get(), nullptr);
    EXPECT_EQ(missing.Get(), nullptr);
    // Counted before the link of the wrong type is used, so whatever that one logs does not matter
    // here.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u) << "a missing asset is reported once";
    // The address exists but holds a Settings object, so a sprite link to it gives null.
    const Engine::AssetLink<Engine::SpriteAsset> wrongType("assets/Config");
    EXPECT_EQ(wrongType.Get(), nullptr);

    // A link can also be made from an object that was never added to the catalogue; its key is
    // then the object's name.
    auto made = Engine::DataAsset::Create<Settings>();
    made->SetName("Made");
    const Engine::AssetLink<Settings> direct(made);
    EXPECT_EQ(direct.Get(), made.get());
    EXPECT_EQ(direct.Key(), "Made");
}
