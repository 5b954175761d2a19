/*
 * Checks how a tier panel orders, locks and refreshes its card views, and how the panel above it
 * makes a tier and takes on its height. Small fake cards stand in for real ones; a test keeps a
 * shared pointer to a card, changes its held count directly, then calls Refresh to see the views
 * catch up. The template helpers build the least set of child objects the panels are given, and
 * clicks are recorded through the panels' own events.
 */
#include "game/CardScreens/UnitTierCardsPanel.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/LayoutRect.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "game/CardScreens/UnitCardsPanel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
    namespace MetaCards = Korvel::Framework::MetaCards;
    using Scripts::Runtime::CardScreens::UnitCardsPanel;
    using Scripts::Runtime::CardScreens::UnitTierCardsPanel;
    using Scripts::UI::Prefabs::ConcreteCardPrefab;
    using ::testing::ElementsAre;

    // Only the count can change here. The other setters ignore their argument, so the id stays 0
    // and the level stays 1 whatever a caller writes.
    class HeldState final : public MetaCards::IGameCardDynamicStats
    {
    public:
        int32_t Held = 0;
        int32_t Id() const override { return 0; }
        void SetId(int32_t) override {}
        int32_t Count() const override { return Held; }
        void SetCount(int32_t count) override { Held = count; }
        int32_t Level() const override { return 1; }
        void SetLevel(int32_t) override {}
    };

    // A card with only an id, the copies held and a rarity.
    class TierCard final : public MetaCards::IConcreteCard
    {
    public:
        TierCard(int32_t id, int32_t held, int32_t rarity) : m_Id(id)
        {
            State.Held = held;
            CardRarity.Value = rarity;
        }
        // Mutable because CurrentState() is const yet hands out a pointer through which the count
        // can be written. That pointer and the one from Rarity() point into the card, so they last
        // only as long as it does.
        mutable HeldState State;
        MetaCards::GameCardRarity CardRarity;

        int32_t Id() const override { return m_Id; }
        void SetId(int32_t) override {}
        std::string DisplayName() const override { return {}; }
        std::shared_ptr<Engine::Render::Sprite> Icon() const override { return nullptr; }
        const MetaCards::GameCardType* Type() const override { return nullptr; }
        std::string Description() const override { return {}; }
        const MetaCards::GameCardRarity* Rarity() const override { return &CardRarity; }
        MetaCards::IGameCardDynamicStats* CurrentState() const override { return &State; }
        MetaCards::IGameCardUpgrade* UpgradeDetails() const override { return nullptr; }
        bool IsUpgradable() const override { return false; }
        bool IsFullyUpgraded() const override { return false; }

    private:
        int32_t m_Id;
    };

    ConcreteCardPrefab* CardTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("Card");
        root->AddComponent<Engine::UI::LayoutRect>();
        auto* view = root->AddComponent<ConcreteCardPrefab>();
        // The overlay sits on a child object of its own, so a test can read the lock from that
        // child's active flag without touching the card's root.
        view->LockedOverlay = Engine::SceneObject::Create("Locked", root)->AddComponent<Engine::UI::Image>();
        return view;
    }

    // The caller supplies the root, so the same set-up serves a live object in the tier tests and
    // a template in the last one. The height of 250 set here is the figure that the last test
    // expects the outer panel to reach.
    UnitTierCardsPanel* TierTemplate(Engine::SceneObject* root)
    {
        root->AddComponent<Engine::UI::LayoutRect>()->SetSizeDelta({300, 250});
        auto* tier = root->AddComponent<UnitTierCardsPanel>();
        tier->CardPrefab = CardTemplate();
        tier->Background = Engine::SceneObject::Create("Background", root)->AddComponent<Engine::UI::Image>();
        tier->Caption = Engine::SceneObject::Create("Caption", root)->AddComponent<Engine::UI::Text>();
        return tier;
    }

    // Lists ids in the order of Views(), which lets the tests compare the whole order at once.
    std::vector<int32_t> Ids(const UnitTierCardsPanel& tier)
    {
        std::vector<int32_t> ids;
        for (const ConcreteCardPrefab* view : tier.Views())
            ids.push_back(view->CardId());
        return ids;
    }

    TEST(UnitTierCardsPanel, HeldCardsComeFirstCommonerBeforeRarerThenTheOnesNotHeld)
    {
        Engine::Testing::HeadlessRuntime runtime;
        UnitTierCardsPanel* tier = TierTemplate(Engine::SceneObject::Create("Tier"));
        // Constructor arguments are id, held count and rarity value. Both held cards have 5
        // copies, so rarity alone decides between them, and 1 comes before 3. The unheld card has
        // rarity 2, so sorting by rarity alone would give 3, 1, 2 and fail the check for 3, 2, 1.
        auto unheld = std::make_shared<TierCard>(1, 0, 2);
        auto rare = std::make_shared<TierCard>(2, 5, 3);
        auto common = std::make_shared<TierCard>(3, 5, 1);
        std::vector<ConcreteCardPrefab*> clicked;
        tier->OnUnitClick.Add(Engine::Delegate<void(ConcreteCardPrefab*, ConcreteCardPrefab*)>(
            [&clicked](ConcreteCardPrefab*, ConcreteCardPrefab* view) { clicked.push_back(view); }));

        tier->Initialise({unheld, rare, common}, 7);
        EXPECT_EQ(tier->Id, 7);
        ASSERT_THAT(Ids(*tier), ElementsAre(3, 2, 1));
        const auto views = tier->Views();
        // The views must follow the sorted order in the scene as well as in the list, with the
        // background kept as first child. Only relative order is compared between views, since the
        // caption is also a child of the tier.
        EXPECT_EQ(tier->Background->Owner()->GetTransform()->SiblingIndex(), 0);
        EXPECT_LT(views[0]->Owner()->GetTransform()->SiblingIndex(), views[1]->Owner()->GetTransform()->SiblingIndex());
        EXPECT_LT(views[1]->Owner()->GetTransform()->SiblingIndex(), views[2]->Owner()->GetTransform()->SiblingIndex());
        EXPECT_FALSE(views[0]->LockedOverlay->Owner()->ActiveSelf());
        EXPECT_TRUE(views[2]->LockedOverlay->Owner()->ActiveSelf()) << "a card not held shows its lock";

        // The card not held is found; one without a view is passed over.
        unheld->State.Held = 9;
        // Card 1 now has 9 copies and is expected in front of 3 and 2, although card 3 is
        // commoner. Id 99 was not given to Initialise, so it has no view and must not gain one:
        // three ids remain.
        tier->Refresh({unheld, std::make_shared<TierCard>(99, 3, 1)});
        EXPECT_THAT(Ids(*tier), ElementsAre(1, 3, 2));
        EXPECT_FALSE(tier->Views()[0]->LockedOverlay->Owner()->ActiveSelf());

        // After the refresh, index 1 is card 3. Views() is read again so that the click and the
        // check both use the current order.
        tier->Views()[1]->Click();
        EXPECT_THAT(clicked, ElementsAre(tier->Views()[1]));
    }

    TEST(UnitTierCardsPanel, ARaritysTierTakesItsValueAndNameAndKeepsTheGivenOrder)
    {
        Engine::Testing::HeadlessRuntime runtime;
        UnitTierCardsPanel* tier = TierTemplate(Engine::SceneObject::Create("Tier"));
        MetaCards::GameCardRarity epic;
        epic.SetName("Epic");
        epic.Value = 4;
        // Passing a rarity instead of a number sets both the id and the caption. Card 1 has no
        // copies and card 2 has 6, so putting held cards first would give 2, 1; the expected 1, 2
        // shows that the order is left alone.
        tier->Initialise({std::make_shared<TierCard>(1, 0, 4), std::make_shared<TierCard>(2, 6, 4)}, epic);
        EXPECT_EQ(tier->Id, 4);
        EXPECT_EQ(tier->Caption->GetText(), "Epic");
        EXPECT_THAT(Ids(*tier), ElementsAre(1, 2));
    }

    TEST(UnitCardsPanel, OneTierOfEveryCardThatTheHeightFollowsOnceShown)
    {
        Engine::Testing::HeadlessRuntime runtime;
        Engine::SceneObject* tierTemplate = Engine::SceneObject::CreateTemplate("TierTemplate");
        UnitTierCardsPanel* prefab = TierTemplate(tierTemplate);
        Engine::SceneObject* root = Engine::SceneObject::Create("Cards");
        // Inactive from the start, so the tier has to be made, refreshed and clicked before the
        // panel is ever shown.
        root->SetActive(false);
        auto* rect = root->AddComponent<Engine::UI::LayoutRect>();
        // The starting height of 40 differs from the tier's 250, so the later change can be seen.
        rect->SetSizeDelta({300, 40});
        auto* panel = root->AddComponent<UnitCardsPanel>();
        panel->CardsPrefab = prefab;
        auto card = std::make_shared<TierCard>(5, 0, 1);
        std::vector<ConcreteCardPrefab*> clicked;
        panel->OnUnitClick.Add(Engine::Delegate<void(ConcreteCardPrefab*, ConcreteCardPrefab*)>(
            [&clicked](ConcreteCardPrefab*, ConcreteCardPrefab* view) { clicked.push_back(view); }));

        panel->Initialise({card});
        // Stops the test if no tier was made, because front() on an empty vector is undefined.
        ASSERT_EQ(panel->Tiers().size(), 1u);
        UnitTierCardsPanel* tier = panel->Tiers().front();
        EXPECT_EQ(tier->Id, 0);
        card->State.Held = 2;
        panel->Refresh({card});
        EXPECT_FALSE(tier->Views().front()->LockedOverlay->Owner()->ActiveSelf());
        // The click is made on a view inside the tier, while the handler is attached to the outer
        // panel, so this passes only if the tier's event is handed on.
        tier->Views().front()->Click();
        EXPECT_THAT(clicked, ElementsAre(tier->Views().front()));

        root->SetActive(true);
        // The height must still be 40 after 3 frames and be 250 after 13, so the panel may take
        // its new height anywhere between those two points but not earlier.
        runtime.RunFrames(3);
        EXPECT_EQ(rect->GetRect().height, 40) << "the tiers lay out first";
        runtime.RunFrames(10);
        EXPECT_EQ(rect->GetRect().height, 250);
    }
} // namespace
