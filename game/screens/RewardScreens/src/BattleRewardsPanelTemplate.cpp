/*
 * Builds the battle rewards panel in code: it adds the component to the given object, creates the
 * blocks under one content object and stores references to them in the panel. With everything
 * below that content, the panel's Hide can shrink it all by scaling one transform. The panel is
 * returned in its cleared state, ready for its setters.
 */
#include "game/RewardScreens/BattleRewardsPanelTemplate.h"

#include "engine/ui/LayoutGroup.h"
#include "framework/Components/CountingTextAnimation.h"
#include "game/RewardScreens/BattleRewardsPanel.h"
#include "game/Screens/TemplateLayout.h"

namespace Scripts::Runtime::Screens::Rewards
{
    namespace
    {
        // Lets the layout set the size of its children as well as their place, so copies added
        // later need no anchors of their own. Three children have two gaps, 12 units in all.
        Engine::UI::HorizontalLayout* Row(Engine::SceneObject* object)
        {
            auto* layout = object->AddComponent<Engine::UI::HorizontalLayout>();
            layout->SetSpacing(6);
            layout->SetChildControlWidth(true);
            layout->SetChildControlHeight(true);
            layout->SetChildForceExpandWidth(true);
            layout->SetChildForceExpandHeight(true);
            return layout;
        }

        RewardScript* CurrencyRowTemplate(Engine::SceneObject* parent)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create("CurrencyRow", parent);
            // The row's layout places and sizes it.
            object->AddComponent<Engine::UI::LayoutRect>();
            auto* row = object->AddComponent<RewardScript>();
            Engine::SceneObject* icon = Engine::SceneObject::Create("Icon", object);
            Stretch(icon, {0, 0.1f}, {0.4f, 0.9f});
            row->RewardIcon = icon->AddComponent<Engine::UI::Image>();
            row->RewardIcon->SetRaycastTarget(false);
            Engine::UI::Text* label = TemplateLabel(object, "Count", "", 24, {0.4f, 0}, {1, 1});
            auto* counting = label->Owner()->AddComponent<Korvel::Framework::Components::CountingTexMeshProAnimation>();
            counting->SetText(label);
            row->_RewardCountText = counting;
            object->SetActive(false);
            return row;
        }
    } // namespace

    BattleRewardsPanel* BuildBattleRewardsPanel(Engine::SceneObject* object)
    {
        auto* panel = object->AddComponent<BattleRewardsPanel>();
        panel->RewardPrefabs =
            Engine::AssetLink<Scripts::Runtime::Rewards::Views::RewardPrefabService>(BattleRewardPrefabsAddress);

        Engine::SceneObject* content = Engine::SceneObject::Create("RewardContent", object);
        Stretch(content);
        panel->RewardContent = content->GetTransform();

        Engine::SceneObject* currencies = Engine::SceneObject::Create("CurrencyRewards", content);
        // The three blocks split the width at 0.5 and 0.65: in a content 1000 units wide, the
        // currencies get 500, the chest 150 and the cards 350.
        Stretch(currencies, {0, 0}, {0.5f, 1});
        Row(currencies);
        auto* rows = currencies->AddComponent<RewardsPanel>();
        rows->PanelContent = currencies;
        // The inactive model row sits under the content and not in the currency block, so it is
        // never one of the children that block lays out.
        rows->Prefab = CurrencyRowTemplate(content)->Owner();
        panel->CurrencyRewards = rows;

        Engine::SceneObject* chest = Engine::SceneObject::Create("ChestReward", content);
        Stretch(chest, {0.5f, 0.05f}, {0.65f, 0.95f});
        auto* chestView = chest->AddComponent<ChestView>();
        chestView->ChestImage = chest->AddComponent<Engine::UI::Image>();
        chestView->ChestImage->SetRaycastTarget(false);
        panel->ChestReward = chestView;

        Engine::SceneObject* cards = Engine::SceneObject::Create("CardRewards", content);
        Stretch(cards, {0.65f, 0}, {1, 1});
        Row(cards);
        panel->CardRewards = cards->GetTransform();

        // Has to follow the assignments above, since Clear finds the blocks through the panel's
        // references and would skip those not yet set.
        panel->Clear();
        return panel;
    }
} // namespace Scripts::Runtime::Screens::Rewards
