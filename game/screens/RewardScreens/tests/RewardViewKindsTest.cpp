/*
 * Checks the rarity colouring and the currency, hero and avatar reward views on small scene
 * objects put together by hand. The fixture listens on the currency change channel and stores what
 * arrives, which is how a claim becomes visible to a test. Frames are run by hand, so the length
 * of a claim and the release of icons can be checked at exact points.
 */
#include "game/RewardScreens/Views/CurrencyRewardPrefab.h"
#include "game/RewardScreens/Views/HeroRewardPrefab.h"
#include "game/RewardScreens/Views/ProfileAvatarRewardPrefab.h"
#include "game/RewardScreens/Views/RarityColouring.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/core/Delegate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/Messages.h"
#include "framework/Currencies/CurrencyChange.h"
#include "framework/Visuals/DynamicMaterial.h"
#include "game/Events/ChannelId.h"
#include "game/Rewards/ProfileAvatarRewardAmount.h"
#include "game/Rewards/ProfileAvatarSettings.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Scripts::Runtime::Screens::Rewards;
using Scripts::Runtime::Events::ChannelId;

namespace
{
    // Builds the value text and icon image that the currency and avatar views write their reward
    // into. The objects belong to the scene under the given parent.
    Scripts::Runtime::Rewards::Views::RewardDetail* DetailRow(Engine::SceneObject* parent)
    {
        auto* detail = Engine::SceneObject::Create("Detail", parent)
                           ->AddComponent<Scripts::Runtime::Rewards::Views::RewardDetail>();
        detail->RewardValue = Engine::SceneObject::Create("Value", detail->Owner())->AddComponent<Engine::UI::Text>();
        detail->RewardIcon = Engine::SceneObject::Create("Icon", detail->Owner())->AddComponent<Engine::UI::Image>();
        return detail;
    }

    class RewardViewKindsTest : public ::testing::Test
    {
    protected:
        RewardViewKindsTest()
        {
            // The delegate is a member and is already built when the constructor body runs. The
            // destructor has to unsubscribe the same delegate, or the channel would keep calling
            // into a destroyed fixture.
            Korvel::Framework::Core::Messages::Subscribe(ChannelId::CURRENCY_CHANGE_UI, onChangeUi);
        }
        ~RewardViewKindsTest() override
        {
            Korvel::Framework::Core::Messages::Unsubscribe(ChannelId::CURRENCY_CHANGE_UI, onChangeUi);
        }

        struct Flight
        {
            int32_t Value;
            Engine::Vector3 From;
        };

        void ChangeUi(Korvel::Framework::Currencies::CurrencyChange* change, Engine::Vector3 from)
        {
            // The value is copied out, so the record does not depend on how long the change object
            // lives.
            flights.push_back({change->Value, from});
        }

        // A frame lasts 0.1 seconds, so frame counts in the tests read as tenths of a second.
        Engine::Testing::HeadlessRuntime runtime{0.1};
        std::vector<Flight> flights;
        Engine::Delegate<void(Korvel::Framework::Currencies::CurrencyChange*, Engine::Vector3)> onChangeUi{
            this, &RewardViewKindsTest::ChangeUi};
    };
} // namespace

TEST_F(RewardViewKindsTest, RarityEffectsShowFromRarityFour)
{
    Engine::SceneObject* root = Engine::SceneObject::Create("View");
    RarityColouring colouring;
    auto* plain = Engine::SceneObject::Create("Plain", root)->AddComponent<Engine::UI::Image>();
    auto* tinted = Engine::SceneObject::Create("Tinted", root)->AddComponent<Engine::UI::Image>();
    // This image carries a dynamic material, and the test looks for the colour on the material.
    // The plain image has none and takes the colour itself.
    auto* material = tinted->Owner()->AddComponent<Korvel::Framework::Visuals::DynamicMaterial::DynamicMaterial>();
    colouring.Raritycoloured = {plain, tinted};
    Engine::SceneObject* effect = Engine::SceneObject::Create("Glow", root);
    colouring.RarityEffects = {effect};
    const Engine::Color purple{0.6f, 0.2f, 0.8f, 1};

    struct Case
    {
        int Value;
        bool Shown;
    };
    // One effect object goes through the cases from low to high: rarity 3 must leave it hidden,
    // and 4 must then switch it on.
    for (const Case& rarity : {Case{3, false}, Case{4, true}, Case{5, true}})
    {
        colouring.Apply(purple, rarity.Value);
        EXPECT_EQ(effect->ActiveSelf(), rarity.Shown) << rarity.Value;
    }
    EXPECT_EQ(plain->GetColor(), purple);
    EXPECT_EQ(material->Color, purple);
}

TEST_F(RewardViewKindsTest, AClaimedCurrencyFliesFromItsIconAndTakesSixTenths)
{
    auto* view = Engine::SceneObject::Create("Currency")->AddComponent<CurrencyRewardPrefab>();
    view->RewardDetail = DetailRow(view->Owner());
    // The icon's parents stay at their default position, so this local position is also the point
    // the flight is expected to start from.
    view->RewardDetail->RewardIcon->Owner()->GetTransform()->SetLocalPosition({12, 34, 0});
    auto gems = std::make_shared<Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount>();
    gems->SetAmount(25);
    view->SetReward(gems);
    EXPECT_EQ(view->RewardDetail->RewardValue->GetText(), "+25");

    const Engine::Task<> claim = view->Claim();
    // The message is out before a frame has run; the task that Claim returns covers the time that
    // follows.
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0].Value, 25);
    EXPECT_EQ(flights[0].From, (Engine::Vector3{12, 34, 0}));
    // After 0.5 seconds the claim is still running, and after 0.7 it is done. Checking on either
    // side of 0.6 avoids depending on rounding at the exact moment.
    runtime.RunFrames(5);
    EXPECT_FALSE(claim.IsCompleted());
    runtime.RunFrames(2);
    EXPECT_TRUE(claim.IsCompleted());

    // The view keeps its reward after a claim, so a second call publishes again without a new
    // SetReward.
    const Engine::Task<> again = view->Claim();
    EXPECT_EQ(flights.size(), 2u) << "each claim publishes";
}

TEST_F(RewardViewKindsTest, AHeroIsNewOrLevelsUp)
{
    auto* view = Engine::SceneObject::Create("Hero")->AddComponent<HeroRewardPrefab>();
    view->NewLabel = Engine::SceneObject::Create("New", view->Owner())->AddComponent<Engine::UI::Text>();
    view->SetNew(true);
    // The test looks for the words inside the label and does not compare the whole text, so other
    // text around them is allowed.
    EXPECT_NE(view->NewLabel->GetText().find("New"), std::string::npos);
    view->SetNew(false);
    EXPECT_NE(view->NewLabel->GetText().find("Level up"), std::string::npos);
}

TEST_F(RewardViewKindsTest, ASecondAvatarReleasesTheFirstIcon)
{
    Engine::Catalog& catalog = Engine::Catalog::Current();
    // The entries hold no picture; they exist so that the addresses resolve and their users can be
    // counted.
    for (const char* address : {"sprites/avatars/first", "sprites/avatars/second"})
        catalog.Add(address, std::make_shared<Engine::SpriteAsset>(nullptr));
    // One word serves as both the settings name and the end of the icon address, so "first" gives
    // sprites/avatars/first and the label shows "first".
    auto avatar = [](const char* icon)
    {
        auto settings = std::make_shared<Scripts::Runtime::Settings::ProfileAvatarSettings>();
        settings->SetName(icon);
        settings->Icon = Engine::AssetRef(std::string("sprites/avatars/") + icon);
        auto reward = std::make_shared<Scripts::Runtime::Rewards::ProfileAvatarRewardAmount>();
        reward->AvatarSettings = settings;
        return reward;
    };
    auto* view = Engine::SceneObject::Create("Avatar")->AddComponent<ProfileAvatarRewardPrefab>();
    view->RewardDetail = DetailRow(view->Owner());
    view->SetReward(avatar("first"));
    // Set before a frame has run, so the first icon must be let go even when it is replaced
    // straight away.
    view->SetReward(avatar("second"));
    runtime.RunFrames(2);
    // The count is the number of holders of an address: the replaced icon must have none and the
    // shown one exactly one.
    EXPECT_EQ(catalog.UserCount("sprites/avatars/first"), 0);
    EXPECT_EQ(catalog.UserCount("sprites/avatars/second"), 1);
    EXPECT_EQ(view->RewardDetail->RewardValue->GetText(), "second");

    Engine::DestroyNow(view->Owner());
    EXPECT_EQ(catalog.UserCount("sprites/avatars/second"), 0) << "given back with the view";
}
