/*
 * Checks how a reward or a preview finds its view template, and what the shared view base does
 * with the reward it is given. The fixture registers the reward classes and three named templates,
 * then creates the prefab service under test. Each template carries its own name, so a lookup can
 * be judged by the name on the view it returns. Other tests work on live copies of a template and
 * read its labels and panels. The class, template and catalog records are process-wide, so the
 * fixture clears the first two when a test ends.
 */
#include "game/RewardScreens/Views/RewardPrefabService.h"
#include "game/RewardScreens/Views/RewardPreviewPrefabs.h"
#include "game/Rewards/Views/RewardDetail.h"
#include "game/Rewards/Views/RewardPrefab.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/MetaRewards/Amounts/CurrencyRewardAmount.h"
#include "framework/MetaRewards/RewardChest/RewardChestType.h"
#include "framework/MetaRewards/RewardType.h"
#include "game/Rewards/ChestRewardPreview.h"
#include "game/Rewards/HeroRewardAmount.h"
#include "game/Rewards/RewardAmountClasses.h"
#include "game/Rewards/UnitCardRewardAmount.h"
#include "game/Rewards/ZelvanRewardChest.h"

#include <gtest/gtest.h>

using namespace Scripts::Runtime::Rewards;
using namespace Scripts::Runtime::Rewards::Views;

namespace
{
    // A view that only records what it was asked to show.
    class NamedRewardView final : public Engine::Behaviour<NamedRewardView, RewardPrefab>
    {
    public:
        // Filled in by BuildView with the template's name, so a test can tell which template a
        // lookup returned.
        std::string Template;
        std::string Shown;

    protected:
        // The two overloads write different prefixes, so Shown also tells whether a reward or a
        // preview came last. Neither writes to the detail row, so text found there comes from the
        // base view.
        void SetupDetails(const IRewardAmount& reward) override { Shown = "amount " + std::to_string(reward.Amount()); }
        void SetupDetails(const IRewardPreview& preview) override { Shown = "preview " + preview.RewardName(); }
    };

    // A preview with fixed answers apart from its type. The type may be null, which suits tests
    // that show the preview without looking up a template, and the name is "Gems" whatever the
    // type is.
    class PreviewStub final : public Korvel::Framework::MetaRewards::Interfaces::IRewardPreview
    {
    public:
        explicit PreviewStub(std::shared_ptr<Korvel::Framework::MetaRewards::RewardType> type) : m_Type(std::move(type))
        {
        }
        int32_t RewardId() const override { return 1; }
        std::shared_ptr<Korvel::Framework::MetaRewards::RewardType> Type() const override { return m_Type; }
        Engine::Vector2Int PossibleAmounts() const override { return {1, 3}; }
        std::shared_ptr<Engine::Render::Sprite> ItemIcon() const override { return nullptr; }
        std::string RewardName() const override { return "Gems"; }

    private:
        std::shared_ptr<Korvel::Framework::MetaRewards::RewardType> m_Type;
    };

    // A chest of the given id whose kind carries the given name.
    std::shared_ptr<ZelvanRewardChest> Chest(const std::string& name, int id, const std::string& typeName)
    {
        // The kind is an asset of its own with its own name, separate from the name of the chest
        // asset that refers to it.
        auto type = Engine::DataAsset::Create<Korvel::Framework::MetaRewards::RewardChest::RewardChestType>();
        type->SetName(typeName);
        auto chest = Engine::DataAsset::Create<ZelvanRewardChest>();
        chest->SetName(name);
        chest->Chest = std::make_shared<Korvel::Framework::MetaRewards::RewardChest::RewardChest>();
        chest->Chest->Id = id;
        chest->Chest->Type = type;
        return chest;
    }

    // Builds a complete reward view as a template: the badge, the amount label and the detail row
    // are wired up, but the face and back cover are not, so a test that needs those adds them.
    Engine::SceneObject* BuildView(const std::string& name)
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate(name);
        auto* view = root->AddComponent<NamedRewardView>();
        view->Template = name;
        view->NewPanel = Engine::SceneObject::Create("New", root);
        view->AmountText = Engine::SceneObject::Create("Amount", root)->AddComponent<Engine::UI::Text>();
        auto* detail = Engine::SceneObject::Create("Detail", root)->AddComponent<RewardDetail>();
        detail->RewardValue = Engine::SceneObject::Create("Value", detail->Owner())->AddComponent<Engine::UI::Text>();
        detail->RewardIcon = Engine::SceneObject::Create("Icon", detail->Owner())->AddComponent<Engine::UI::Image>();
        view->RewardDetail = detail;
        return root;
    }

    class RewardViewsTest : public ::testing::Test
    {
    protected:
        RewardViewsTest()
        {
            // Table rows name reward classes as strings, so the classes have to be registered
            // before a lookup can match a reward to a row.
            RegisterRewardAmountClasses();
            // The builder runs later, when the template is asked for. It captures the pointer by
            // value, and the pointer refers to a string literal, so it remains valid after the
            // loop ends.
            for (const char* name : {"Card", "Unit", "Hero"})
                Engine::TemplateRegistry::Register(std::string("ui/rewards/") + name,
                                                   [name] { return BuildView(name); });
            service = Engine::DataAsset::Create<RewardPrefabService>();
            service->SetName("RewardPrefabs");
        }
        // Both registries outlive the fixture, so they are reset here to keep one test's templates
        // and classes out of the next.
        ~RewardViewsTest() override
        {
            Engine::TemplateRegistry::Reset();
            Engine::Reflect::TypeRegistry::Reset();
        }

        std::string TemplateOf(const Korvel::Framework::MetaRewards::Interfaces::IRewardAmount& reward)
        {
            // A cast of a null pointer gives null, so a failed lookup and a view of another class
            // both come out as "none" instead of crashing the test.
            auto* view = dynamic_cast<NamedRewardView*>(service->GetRewardPrefab(reward));
            return view != nullptr ? view->Template : "none";
        }

        // Makes a live view from a newly built template and switches it on, so that changes to its
        // panels and labels do not touch a template another lookup might use.
        NamedRewardView* Copy(const std::string& name)
        {
            auto* view = Engine::Instantiate(BuildView(name))->GetComponent<NamedRewardView>();
            view->Owner()->SetActive(true);
            return view;
        }

        Engine::Testing::HeadlessRuntime runtime;
        std::shared_ptr<RewardPrefabService> service;
    };
} // namespace

TEST_F(RewardViewsTest, ARewardTakesTheFirstRowItsClassBelongsTo)
{
    // Rows are tried from top to bottom, and a row also matches classes derived from the one it
    // names. A specific class therefore has to be listed before its base to be reached.
    service->Prefabs = {{"HeroRewardAmount", Engine::AssetRef("ui/rewards/Hero")},
                        {"CardRewardAmount", Engine::AssetRef("ui/rewards/Card")},
                        {"UnitCardRewardAmount", Engine::AssetRef("ui/rewards/Unit")}};
    EXPECT_EQ(TemplateOf(HeroRewardAmount()), "Hero");
    // The card row shadows the unit row listed after it.
    EXPECT_EQ(TemplateOf(UnitCardRewardAmount()), "Card");
    EXPECT_EQ(service->GetRewardPrefabWidth(), 450.0f);
}

TEST_F(RewardViewsTest, AMissingRowIsLoggedAndGivesNoView)
{
    service->Prefabs = {{"HeroRewardAmount", Engine::AssetRef("ui/rewards/Hero")}};
    // The capture must exist before the lookups, since it is what the two log checks read.
    Engine::Log::ScopedCapture log;
    EXPECT_EQ(service->GetRewardPrefab(UnitCardRewardAmount()), nullptr);
    EXPECT_TRUE(log.Contains("Missing UnitCardRewardAmount in RewardPrefabs"));

    auto previews = Engine::DataAsset::Create<RewardPreviewPrefabs>();
    // The asset's own name ends the message, which is why it is set here. This table is left
    // empty, so the Gems type has no row; the message names the reward type, while the service
    // above names the class.
    previews->SetName("PreviewPrefabs");
    EXPECT_EQ(
        previews->GetRewardPrefab(PreviewStub(std::make_shared<Korvel::Framework::MetaRewards::RewardType>("Gems"))),
        nullptr);
    EXPECT_TRUE(log.Contains("Missing rewardType: Gems in PreviewPrefabs"));
}

TEST_F(RewardViewsTest, EveryLookupHoldsItsTemplateUntilTheAssetGoes)
{
    service->Prefabs = {{"UnitCardRewardAmount", Engine::AssetRef("ui/rewards/Unit")}};
    // Ten lookups of the same class take ten references, not one shared between them, so the count
    // grows with use until Disable gives them back.
    for (int lookup = 0; lookup < 10; ++lookup)
        ASSERT_NE(service->GetRewardPrefab(UnitCardRewardAmount()), nullptr);
    EXPECT_EQ(service->LoadedReferenceCount(), 10u);
    EXPECT_EQ(Engine::Catalog::Current().UserCount("ui/rewards/Unit"), 10);
    // One Disable call must return the whole set: the service's own list and the catalog's count
    // both drop from 10 to 0.
    service->Disable();
    EXPECT_EQ(service->LoadedReferenceCount(), 0u);
    EXPECT_EQ(Engine::Catalog::Current().UserCount("ui/rewards/Unit"), 0);
}

TEST_F(RewardViewsTest, AChestPreviewAlwaysTakesTheChestTemplate)
{
    auto gems = std::make_shared<Korvel::Framework::MetaRewards::RewardType>("Gems");
    auto previews = Engine::DataAsset::Create<RewardPreviewPrefabs>();
    // The row is keyed by the same type object that the stub returns. Gems lead to Card and chests
    // to Hero, so the template name shows which route was taken.
    previews->Prefabs = {{Engine::AssetLink<Korvel::Framework::MetaRewards::RewardType>(gems),
                          Engine::AssetLink<Engine::SceneObject>("ui/rewards/Card")}};
    previews->ChestPrefab = Engine::AssetLink<Engine::SceneObject>("ui/rewards/Hero");
    auto* gemsView = dynamic_cast<NamedRewardView*>(previews->GetRewardPrefab(PreviewStub(gems)));
    ASSERT_NE(gemsView, nullptr);
    EXPECT_EQ(gemsView->Template, "Card");

    // No row was added for this chest, yet it still gets a view, because chest previews are
    // answered from ChestPrefab.
    const auto chest = Chest("Wooden", 4, "WoodenType");
    auto* chestView = dynamic_cast<NamedRewardView*>(previews->GetRewardPrefab(ChestRewardPreview(*chest)));
    ASSERT_NE(chestView, nullptr);
    EXPECT_EQ(chestView->Template, "Hero");
}

TEST_F(RewardViewsTest, TheNewBadgeFollowsNewRewardsAndNeverPreviews)
{
    // One view goes through the whole sequence, because the point is what each step does to the
    // badge left by the one before: on for a new card, unchanged for a currency, off for a
    // preview.
    NamedRewardView* view = Copy("Card");
    auto card = std::make_shared<UnitCardRewardAmount>();
    card->SetIsNewReward(true);
    view->SetReward(card);
    EXPECT_TRUE(view->NewPanel->ActiveSelf());

    // A currency is no new reward: the badge stays as it was.
    view->SetReward(std::make_shared<Korvel::Framework::MetaRewards::Amounts::CurrencyRewardAmount>());
    EXPECT_TRUE(view->NewPanel->ActiveSelf());

    view->SetReward(PreviewStub(nullptr));
    EXPECT_FALSE(view->NewPanel->ActiveSelf());
    EXPECT_EQ(view->Shown, "preview Gems");
    EXPECT_EQ(view->AmountText->GetText(), "Gems");
    // Showing a preview does not clear the reward that was set earlier.
    EXPECT_NE(view->Reward(), nullptr);
}

TEST_F(RewardViewsTest, TheAmountLabelKeepsItsValueAndRefreshRewritesTheRow)
{
    NamedRewardView* view = Copy("Card");
    auto card = std::make_shared<UnitCardRewardAmount>();
    card->SetAmount(3);
    view->SetReward(card);
    EXPECT_EQ(view->AmountText->GetText(), "\u00D73");
    // The view shares this object with the test, so the new amount is visible to it, but the
    // labels do not change until Refresh is called.
    card->SetAmount(6);
    view->Refresh();
    EXPECT_EQ(view->RewardDetail->RewardValue->GetText(), "\u00D76");
    // Refresh rewrites the detail row to 6 and leaves the amount label at 3, the value it got from
    // SetReward.
    EXPECT_EQ(view->AmountText->GetText(), "\u00D73");
}

TEST_F(RewardViewsTest, FaceDownAndFaceUpSwapTheCoverAndTheFace)
{
    NamedRewardView* view = Copy("Card");
    // BuildView does not create these two panels, so they are added to the copy before Show is
    // called.
    view->MainPanel = Engine::SceneObject::Create("Face", view->Owner());
    view->BackCover = Engine::SceneObject::Create("Back", view->Owner());
    view->Show();
    EXPECT_TRUE(view->BackCover->ActiveSelf());
    EXPECT_FALSE(view->MainPanel->ActiveSelf());
    // Show leaves the cover on and the face off; Uncover has to change both, or the two would be
    // seen together or not at all.
    view->Uncover();
    EXPECT_FALSE(view->BackCover->ActiveSelf());
    EXPECT_TRUE(view->MainPanel->ActiveSelf());
}
