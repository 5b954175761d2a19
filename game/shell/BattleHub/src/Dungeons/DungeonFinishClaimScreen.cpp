/*
 * Shows the popup that ends a dungeon or a map promotion, lists its rewards and signals when they
 * are claimed. OnSetupBeforeShow resets the claim state and then fills the popup in one of two
 * ways, from the promotion's upgrade card or from the dungeon service. The claim button and a
 * request to hide the screen both lead to ClaimDungeon, which completes a task source that other
 * code can await. BuildTemplate creates the objects that the other methods fill.
 */
#include "game/BattleHub/Dungeons/DungeonFinishClaimScreen.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/MetaRewards/Interfaces/IRewardPreview.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Dungeons/IDungeonService.h"
#include "game/MapPromotions/IMapPromotionService.h"
#include "game/MapPromotions/MapPromotionData.h"
#include "game/Rewards/UpgradeCardRewardsDefinition.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/Screens/TemplateButton.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Settings/DungeonSettings.h"
#include "game/Settings/MapPromotionSettings.h"

namespace Scripts::Runtime::Screens
{
    void DungeonFinishClaimScreen::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        // Either lookup may yield null; OnSetupBeforeShow checks each service before using it.
        m_DungeonService = locator.Get<Dungeons::IDungeonService>();
        m_MapPromotionService = locator.Get<Scripts::Cards::IMapPromotionService>();
        if (Engine::UI::Button* claim = m_ClaimDungeon.Get())
            claim->onClick.AddListener({this, &DungeonFinishClaimScreen::ClaimDungeon});
    }

    void DungeonFinishClaimScreen::DeInitialize()
    {
        if (Engine::UI::Button* claim = m_ClaimDungeon.Get())
            claim->onClick.RemoveListener({this, &DungeonFinishClaimScreen::ClaimDungeon});
    }

    // Needs the source made by OnSetupBeforeShow. It can run twice in one showing, from the button
    // and again from OnCanHideScreen, so the result is set with the Try form.
    void DungeonFinishClaimScreen::ClaimDungeon()
    {
        // Set before the source completes: if a waiter resumes inside TrySetResult and hides the
        // screen at once, OnCanHideScreen must already see the claim or it would refuse.
        m_Claimed = true;
        m_ClaimedSource->TrySetResult();
    }

    bool DungeonFinishClaimScreen::OnCanHideScreen(bool)
    {
        // The back key's close is the claim; the command's own close comes after it.
        const bool claimed = m_Claimed;
        // The old flag has to be read before this call, which sets it. Without a button press, the
        // first hide request makes the claim and returns false, and the next one returns true.
        // After a press, the first request already returns true.
        ClaimDungeon();
        return claimed;
    }

    Engine::Task<> DungeonFinishClaimScreen::OnSetupBeforeShow(UnitPromotionScreenData data)
    {
        co_await DataPopup::OnSetupBeforeShow(data);
        m_Claimed = false;
        // Each showing gets a fresh source, because a completed one stays completed and a new wait
        // on it would end at once.
        m_ClaimedSource = std::make_shared<Engine::TaskCompletionSource<>>();
        ClearRewardItems();
        Engine::UI::Text* description = m_Description.Get();
        // For a promotion, DungeonID is the key into the promotion service, and this branch
        // returns before the dungeon service is touched.
        if (data.IsMapPromotion)
        {
            const Scripts::Cards::MapPromotionData* promotion =
                m_MapPromotionService != nullptr ? m_MapPromotionService->GetMapPromotion(data.DungeonID) : nullptr;
            if (promotion != nullptr && promotion->Settings != nullptr)
                if (Runtime::Rewards::UpgradeCardRewardsDefinition* card = promotion->Settings->UpgradeCard.Get())
                    for (const auto& preview : card->Preview(1))
                        if (preview != nullptr)
                            AddRewardItem(*preview);
            // The text is set even if the promotion or its card was not found, so the popup can
            // appear with a description and no reward items.
            if (description != nullptr)
                description->SetText(m_PlatinumVariantTerm.GetTranslation());
            co_return;
        }
        if (m_DungeonService == nullptr)
            co_return;
        for (const auto& preview : m_DungeonService->GetRewardPreview(data.DungeonID))
            if (preview != nullptr)
                AddRewardItem(*preview);
        if (const Miskana::Settings::DungeonSettings* settings = m_DungeonService->GetSettings(data.DungeonID);
            settings != nullptr && description != nullptr)
            description->SetText(settings->DescriptionFinishId.GetTranslation());
        std::shared_ptr<Runtime::Rewards::ZelvanRewardChest> chest;
        if (m_DungeonService->TryGetRewardChest(data.DungeonID, chest) && chest != nullptr && chest->Chest != nullptr)
            if (Engine::UI::Image* icon = m_MainRewardIcon.Get())
                icon->SetSprite(chest->Chest->Graphic());
    }

    void DungeonFinishClaimScreen::AddRewardItem(
        const Korvel::Framework::MetaRewards::Interfaces::IRewardPreview& preview)
    {
        // The prefab is chosen by the preview itself. A reward without a matching prefab is
        // skipped, so the row can hold fewer items than there are previews.
        const Runtime::Rewards::Views::RewardPreviewPrefabs* prefabs = m_RewardPrefabs.Get();
        const Runtime::Rewards::Views::RewardPrefab* prefab =
            prefabs != nullptr ? prefabs->GetRewardPrefab(preview) : nullptr;
        Engine::SceneObject* parent = m_RewardItemParent.Get();
        if (prefab == nullptr || parent == nullptr)
            return;
        Runtime::Rewards::Views::RewardPrefab* item = Engine::Instantiate(prefab, parent);
        // The copy is switched on explicitly, so a prefab that is kept inactive still gives a
        // visible item.
        item->Owner()->SetActive(true);
        item->SetReward(preview);
        m_RewardItems.emplace_back(item);
    }

    void DungeonFinishClaimScreen::ClearRewardItems()
    {
        // Items whose handle no longer resolves are passed over, and clearing the list afterwards
        // keeps a second call from destroying anything twice.
        for (const auto& item : m_RewardItems)
            if (Runtime::Rewards::Views::RewardPrefab* alive = item.Get())
                Engine::Destroy(alive->Owner());
        m_RewardItems.clear();
    }

    void DungeonFinishClaimScreen::OnCleanUp()
    {
        ClearRewardItems();
    }

    Engine::SceneObject* DungeonFinishClaimScreen::BuildTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("DungeonFinishClaimScreen");
        auto* screen = AddPopupOverCanvas<DungeonFinishClaimScreen>(root);
        screen->m_IsTransparentScreen = true;
        screen->m_PlatinumVariantTerm.SetTerm("Dungeons/PromotionFinishedDescription");
        // Inside this panel the anchors stack in bands from the bottom up: claim button 0.05 to
        // 0.21, rewards 0.24 to 0.4, icon 0.4 to 0.64, description 0.64 to 0.84 and caption 0.84
        // to 0.97. Making one band taller means moving its neighbours.
        Engine::SceneObject* panel =
            TemplateBox(root, "Panel", {0.08f, 0.3f}, {0.92f, 0.7f}, {0.2f, 0.24f, 0.32f, 1})->Owner();
        TemplateLabel(panel, "Caption", "Victory!", 36, {0.04f, 0.84f}, {0.96f, 0.97f})->SetColor({1, 0.85f, 0.3f, 1});
        screen->m_Description = TemplateLabel(panel, "Description", "", 22, {0.06f, 0.64f}, {0.94f, 0.84f});
        Engine::SceneObject* icon = Engine::SceneObject::Create("MainRewardIcon", panel);
        Stretch(icon, {0.36f, 0.4f}, {0.64f, 0.64f});
        auto* iconImage = icon->AddComponent<Engine::UI::Image>();
        iconImage->SetColor({0.55f, 0.42f, 0.2f, 1});
        iconImage->SetPreserveAspect(true);
        iconImage->SetRaycastTarget(false);
        screen->m_MainRewardIcon = iconImage;
        Engine::SceneObject* rewards = Engine::SceneObject::Create("Rewards", panel);
        Stretch(rewards, {0.06f, 0.24f}, {0.94f, 0.4f});
        auto* row = rewards->AddComponent<Engine::UI::HorizontalLayout>();
        row->SetSpacing(6);
        row->SetChildAlignment(Engine::UI::TextAnchor::MiddleCenter);
        // The row places its children without sizing them, so reward items keep the size of their
        // prefab.
        row->SetChildControlWidth(false);
        row->SetChildControlHeight(false);
        screen->m_RewardItemParent = rewards;
        screen->m_ClaimDungeon =
            TemplateButton(panel, "Claim", "Claim", {0.3f, 0.05f}, {0.7f, 0.21f}, {0.3f, 0.55f, 0.3f, 1}, 28);
        return root;
    }
} // namespace Scripts::Runtime::Screens
