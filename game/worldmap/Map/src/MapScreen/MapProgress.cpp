/*
 * Shows how far a map is completed, as a filled bar with a percentage, reward checkpoints along it
 * and a marker for a reward waiting to be claimed. Setup prepares the widgets for a map, SetFill
 * updates the bar, and RefreshCheckpointsReached picks the reward the marker offers and remembers
 * it in m_ShowingReward. Clicks on a checkpoint or on the marker both leave through
 * OnProgressRewardClick, carrying the reward's index. Nothing is claimed here: claimed indices are
 * only read from the map's data.
 */
#include "game/Map/MapScreen/MapProgress.h"

#include "engine/core/MathCs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Tween.h"
#include "engine/ui/LayoutRect.h"
#include "framework/MetaRewards/RewardChest/RewardChestType.h"
#include "game/BoothstrapCore/IZelvanConfiguration.h"
#include "game/Map/Data/MapData.h"
#include "game/Map/MapInstance.h"
#include "game/Map/MapSettings.h"
#include "game/Rewards/IRewardChestDefinitions.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/Rewards/ZelvanRewardChestReference.h"
#include "game/Settings/MapDefinition.h"
#include "game/Utils/Filler.h"

#include <algorithm>
#include <cmath>

namespace Scripts::UI::MapScreen
{
    namespace
    {
        // Returns null both for missing settings and for an empty reward list, so a non-null
        // result guarantees at least one reward and callers need a single check.
        const Runtime::Map::ProgressRewardsSettings* RewardsOf(const Runtime::Map::MapInstance& map)
        {
            if (map.Settings == nullptr || map.Settings->ProgressRewards.Rewards.empty())
                return nullptr;
            return &map.Settings->ProgressRewards;
        }

        // A claim is recorded by the reward's position in the list, not by its chest id, so
        // reordering a map's rewards changes which of them count as claimed. A map without data
        // counts as having claimed nothing.
        bool Claimed(const Runtime::Map::MapInstance& map, int32_t index)
        {
            const Runtime::Map::Data::MapData* data = map.Data();
            if (data == nullptr)
                return false;
            const auto& claimed = data->ProgressRewardsClaimed;
            return std::find(claimed.begin(), claimed.end(), index) != claimed.end();
        }

        void SetActive(const Engine::ObjectRef<Engine::SceneObject>& object, bool active)
        {
            if (Engine::SceneObject* target = object.Get())
                target->SetActive(active);
        }
    } // namespace

    void ProgressRewardCheckpoint::Setup(int32_t index, std::shared_ptr<Engine::Render::Sprite> graphic,
                                         float progressNeeded)
    {
        m_Index = index;
        if (Engine::UI::Image* image = Graphic.Get())
            image->SetSprite(std::move(graphic));
        // Rounded here, while the bar truncates.
        if (Engine::UI::Text* text = ProgressText.Get())
            text->SetText(Engine::Text::Format("{0:F0} %", {progressNeeded * 100.0f}));
        if (AdjustPosition)
        {
            // Both anchors get the same x, so the checkpoint is centred on its share of the bar
            // and keeps its own width: a portion of 0.66 puts it 66% of the way along. The y
            // anchors are left as they were.
            if (auto* rect = Owner()->GetComponent<Engine::UI::LayoutRect>())
            {
                rect->SetAnchorMin({progressNeeded, rect->AnchorMin().y});
                rect->SetAnchorMax({progressNeeded, rect->AnchorMax().y});
            }
            if (Engine::SceneObject* root = Root.Get())
                root->GetTransform()->SetLocalScale({0.5f, 0.5f, 0.5f});
        }
        if (Engine::UI::Button* button = Button.Get())
            button->SetInteractable(false);
    }

    void ProgressRewardCheckpoint::Click()
    {
        OnClick.Invoke(m_Index);
    }

    // Chest definitions are optional: without a configuration m_Chests stays null and
    // ShowChestIcon falls back to no icon.
    void MapProgress::Initialize(Runtime::Boothstrap::IZelvanGameContext& context)
    {
        auto* configuration = context.ServiceLocator().Get<Runtime::Configuration::IZelvanConfiguration>();
        m_Chests = configuration != nullptr ? configuration->ChestDefinitions() : nullptr;
    }

    void MapProgress::Start()
    {
        for (const auto& checkpoint : CheckpointRewards)
            if (ProgressRewardCheckpoint* target = checkpoint.Get())
                target->OnClick.Add({this, &MapProgress::CheckpointClick});
    }

    // Removal passes the same object and method pair that Start added. Without it a checkpoint
    // that outlives this component would keep a handler pointing at a destroyed object.
    void MapProgress::OnDestroy()
    {
        for (const auto& checkpoint : CheckpointRewards)
            if (ProgressRewardCheckpoint* target = checkpoint.Get())
                target->OnClick.Remove({this, &MapProgress::CheckpointClick});
    }

    void MapProgress::CheckpointClick(int32_t index)
    {
        OnProgressRewardClick.Invoke(index);
    }

    // Adventure maps have no progress display: the bar and text are emptied, the checkpoints and
    // marker hidden, and m_Enabled is cleared so that ClaimClicked ignores a reward index left
    // over from an earlier map. For other maps the bar is set at once, without animation.
    void MapProgress::Setup(const Runtime::Map::MapInstance& map)
    {
        m_Enabled = true;
        if (map.Definition() != nullptr && map.Definition()->MapType == Runtime::Map::MapType::Adventure)
        {
            m_Enabled = false;
            if (Runtime::Utils::Filler* fill = ProgressFill.Get())
                fill->fillAmount = 0;
            if (Engine::UI::Text* text = ProgressPercentage.Get())
                text->SetText("");
            SetActive(Checkpoints, false);
            SetActive(ShowOnReach, false);
            return;
        }
        SetFill(map, false);
        if (!ShowRewards(map))
            return;
        // RewardsOf can be dereferenced without a check here because ShowRewards has just returned
        // true, which means it was not null.
        const auto& rewards = RewardsOf(map)->Rewards;
        for (size_t i = 0; i < CheckpointRewards.size(); ++i)
        {
            ProgressRewardCheckpoint* checkpoint = CheckpointRewards[i].Get();
            if (checkpoint == nullptr)
                continue;
            // A map with fewer rewards than the bar has checkpoints shows only its own.
            checkpoint->Owner()->SetActive(i < rewards.size());
            if (i >= rewards.size())
                continue;
            const auto index = static_cast<int32_t>(i);
            // Graphics holds the unclaimed look at 0 and the claimed look at 1. A shorter list is
            // allowed and gives the checkpoint a null sprite.
            const size_t graphic = Claimed(map, index) ? 1 : 0;
            checkpoint->Setup(index, graphic < Graphics.size() ? Graphics[graphic] : nullptr, rewards[i].Portion);
        }
    }

    // Hides the claim marker when the map has no rewards but never shows it; turning it on is left
    // to RefreshCheckpointsReached, which knows whether a reward is waiting.
    bool MapProgress::ShowRewards(const Runtime::Map::MapInstance& map)
    {
        const bool any = RewardsOf(map) != nullptr;
        SetActive(Checkpoints, any);
        if (!any)
            SetActive(ShowOnReach, false);
        return any;
    }

    void MapProgress::SetFill(const Runtime::Map::MapInstance& map, bool animate)
    {
        const float progress = map.State().Progress();
        if (Runtime::Utils::Filler* fill = ProgressFill.Get())
        {
            if (animate)
            {
                // The tween callbacks run after this method has returned, so they hold an object
                // reference by value and check it on each call. A raw pointer would dangle if the
                // bar were destroyed in mid-animation.
                Engine::ObjectRef<Runtime::Utils::Filler> bar(fill);
                Engine::Tween::To([bar] { return bar.Get() != nullptr ? bar->fillAmount : 0.0f; },
                                  [bar](float value)
                                  {
                                      if (Runtime::Utils::Filler* target = bar.Get())
                                          target->fillAmount = value;
                                  },
                                  progress, 0.4f)
                    .Target(fill);
            }
            else
                fill->fillAmount = progress;
        }
        // Truncation keeps the text from claiming completion early: progress of 0.999 gives 99 %,
        // and 100 % appears only once progress reaches 1. The text jumps straight to the final
        // value even when the bar is animated.
        if (Engine::UI::Text* text = ProgressPercentage.Get())
            text->SetText(Engine::Text::Format("{0:F0} %", {Engine::MathCs::TruncToInt(progress * 100.0f)}));
    }

    // Returns whether a reached reward is still unclaimed. Later entries overwrite earlier ones,
    // so the last match in the list wins: with portions 0.33, 0.66 and 1.0 and progress 0.7, index
    // 1 is offered first, and index 0 once 1 has been claimed.
    bool MapProgress::RefreshCheckpointsReached(const Runtime::Map::MapInstance& map)
    {
        const Runtime::Map::ProgressRewardsSettings* settings = RewardsOf(map);
        if (settings == nullptr)
            return false;
        const float progress = map.State().Progress();
        int32_t waiting = -1;
        int32_t chest = 0;
        // Only rewards that have a checkpoint on the bar are considered; with 3 checkpoints and 5
        // rewards the last two are never offered here.
        const size_t count = std::min(CheckpointRewards.size(), settings->Rewards.size());
        for (size_t i = 0; i < count; ++i)
        {
            const auto index = static_cast<int32_t>(i);
            if (progress >= settings->Rewards[i].Portion && !Claimed(map, index))
            {
                waiting = index;
                chest = settings->Rewards[i].RewardChest;
            }
        }
        m_ShowingReward = waiting;
        SetActive(ShowOnReach, waiting != -1);
        if (waiting != -1)
            ShowChestIcon(chest);
        return waiting != -1;
    }

    // Follows the chain from chest id to definition, asset, chest type and icon, giving up at the
    // first missing link, so an incomplete definition ends in a null sprite instead of a crash.
    void MapProgress::ShowChestIcon(int32_t chestId)
    {
        Engine::UI::Image* image = UnclaimedImage.Get();
        if (image == nullptr)
            return;
        const Runtime::Rewards::ZelvanRewardChestReference* reference =
            m_Chests != nullptr ? m_Chests->GetZelvanChest(chestId) : nullptr;
        const auto asset = reference != nullptr ? reference->Asset() : nullptr;
        const auto* type = asset != nullptr && asset->Chest != nullptr ? asset->Chest->Type.Get() : nullptr;
        const Engine::SpriteAsset* icon = type != nullptr ? type->Icon.Get() : nullptr;
        // A chest the catalogue does not know keeps the marker's own look.
        image->SetSprite(icon != nullptr ? icon->Sprite() : nullptr);
    }

    // -1 means that no reward is waiting, so a click on the marker then does nothing.
    void MapProgress::ClaimClicked()
    {
        if (!m_Enabled || m_ShowingReward == -1)
            return;
        OnProgressRewardClick.Invoke(m_ShowingReward);
    }
} // namespace Scripts::UI::MapScreen
