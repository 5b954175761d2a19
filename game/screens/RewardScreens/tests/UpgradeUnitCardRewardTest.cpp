/*
 * Tests the view of a card upgrade reward, which sets a card beside its promoted form and lists
 * what grows. The fixture builds the view from its registered template, and Show wraps a card in a
 * reward and hands it over. The power row also needs the services given through SetCardServices,
 * which has to come before Show. The tests then read the names, rows and texts the view filled in.
 */
#include "game/RewardScreens/Views/RewardViewTemplates.h"
#include "game/RewardScreens/Views/UpgradeUnitCardRewardPrefab.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/RecordsTesting/UnitCardServiceStub.h"
#include "game/Rewards/UpgradeCardRewardAmount.h"
#include "game/SidesTesting/FakePowerCalculator.h"
#include "game/UnitCards/UnitCard.h"
#include "game/Units/UnitTemplate.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace
{
    using Scripts::Runtime::Screens::Rewards::UpgradeUnitCardRewardPrefab;
    namespace RewardViewTemplates = Scripts::Runtime::Screens::Rewards::RewardViewTemplates;
    using IUnitTemplate = External_Assets::HexCombat::Scripts::Core::IUnitTemplate;

    // The card gets a single level entry, so its stats at the first level are exactly the attack
    // and health passed here.
    std::shared_ptr<Scripts::Cards::UnitCard> Unit(const std::string& name, int32_t id, float attack, float health)
    {
        auto card = std::make_shared<Scripts::Cards::UnitCard>();
        card->SetName(name);
        card->SetId(id);
        Scripts::Runtime::Units::UnitStats stats;
        stats.Attack = attack;
        stats.Health = health;
        card->SetLevelAtributes({stats});
        return card;
    }

    // Makes a unit of any card and never owns one, so a promotion is compared at the first level.
    class Templates final : public Scripts::Testing::UnitCardServiceStub
    {
    public:
        // The level arguments are ignored: one id gives the same object on every call. The fake
        // calculator's table is keyed by pointer, so a fresh object per call would miss the
        // entries the test put in.
        std::shared_ptr<IUnitTemplate> CreateUnitTemplate(int32_t cardId, int32_t, int32_t) override
        {
            auto& unit = Made[cardId];
            if (unit == nullptr)
                unit = std::make_shared<Scripts::Runtime::Units::UnitTemplate>(std::to_string(cardId));
            return unit;
        }
        // Shares ownership of the templates, which keeps the raw pointers used as power keys valid
        // while this stub lives.
        std::map<int32_t, std::shared_ptr<IUnitTemplate>> Made;
    };

    class UpgradeUnitCardRewardTest : public ::testing::Test
    {
    protected:
        UpgradeUnitCardRewardTest()
        {
            // Registration has to come first, because the lookup on the next line uses its result
            // without a null check.
            RewardViewTemplates::Register();
            Engine::SceneObject* made = Engine::TemplateRegistry::Find(RewardViewTemplates::UpgradeUnitCard)->Build();
            view = Engine::Instantiate(made)->GetComponent<UpgradeUnitCardRewardPrefab>();
        }
        // The registry is shared static state, so it is reset after each test and the next fixture
        // registers its templates anew.
        ~UpgradeUnitCardRewardTest() override { Engine::TemplateRegistry::Reset(); }

        void Show(std::shared_ptr<Scripts::Cards::UnitCard> card)
        {
            auto reward = std::make_shared<Scripts::Runtime::Rewards::UpgradeCardRewardAmount>();
            reward->UpgradeCard = std::move(card);
            view->SetReward(reward);
        }

        bool RowShown(const Engine::ObjectRef<Engine::SceneObject>& row) const { return row->ActiveSelf(); }

        Engine::Testing::HeadlessRuntime runtime;
        UpgradeUnitCardRewardPrefab* view = nullptr;
    };

    TEST_F(UpgradeUnitCardRewardTest, APromotionShowsBothCardsWhatGrowsAndThePowerGained)
    {
        // Attack goes from 5 to 7, which gives the + 2 below, while health is 10 on both sides and
        // its row must stay hidden.
        auto archer = Unit("Archer", 12, 5, 10);
        auto marksman = Unit("Marksman", 13, 7, 10);
        archer->SetCardVariants({Scripts::Cards::UnitCardReference(marksman)});
        Templates templates;
        Scripts::Testing::FakePowerCalculator power;
        // Asking for the templates here creates them, so the view later gets these same pointers.
        // The power per creature goes from 100 to 250, hence + 150.
        power.PerCreature = {{templates.CreateUnitTemplate(12, 1, 0).get(), 100},
                             {templates.CreateUnitTemplate(13, 1, 0).get(), 250}};
        // The view gets plain pointers to locals, so both must stay in scope for as long as it may
        // use them.
        view->SetCardServices(&power, &templates, nullptr);

        Show(archer);
        EXPECT_EQ(view->From->NameText->GetText(), archer->DisplayName());
        EXPECT_EQ(view->To->NameText->GetText(), marksman->DisplayName());
        const auto* stats = view->StatsPanel.Get();
        EXPECT_TRUE(RowShown(stats->m_AttackRow));
        EXPECT_NE(stats->m_AttackText->GetText().find("+ 2"), std::string::npos) << stats->m_AttackText->GetText();
        EXPECT_FALSE(RowShown(stats->m_HealthRow)) << "the health stays the same";
        EXPECT_TRUE(RowShown(stats->m_PowerRow));
        EXPECT_NE(stats->m_PowerText->GetText().find("+ 150"), std::string::npos) << stats->m_PowerText->GetText();
        // Two entries, one for each side of the comparison.
        EXPECT_EQ(power.AskedStackCounts, (std::vector<int>{1, 1})) << "a card not owned counts one creature";
    }

    TEST_F(UpgradeUnitCardRewardTest, WithoutServicesNoPowerAndWithoutAPromotedFormOnlyTheCard)
    {
        auto archer = Unit("Archer", 12, 5, 10);
        // Health grows from 10 to 12 here, so its row shows even though no services were set.
        archer->SetCardVariants({Scripts::Cards::UnitCardReference(Unit("Marksman", 13, 7, 12))});
        Show(archer);
        const auto* stats = view->StatsPanel.Get();
        EXPECT_TRUE(RowShown(stats->m_HealthRow));
        EXPECT_FALSE(RowShown(stats->m_PowerRow)) << "no calculator was handed in";

        // A card with no promotion shows only itself and leaves the rest as it was.
        view->To->NameText->SetText("earlier");
        // The text set just above works as a marker: it survives only if the promoted side is left
        // untouched. The health row is still on from the archer.
        Show(Unit("Peasant", 14, 1, 3));
        EXPECT_EQ(view->To->NameText->GetText(), "earlier");
        EXPECT_TRUE(RowShown(stats->m_HealthRow));
    }
} // namespace
