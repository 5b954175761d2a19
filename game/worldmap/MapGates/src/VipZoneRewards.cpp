/*
 * Gathers what the objects of a zone would give the player into a short list of reward lines for a
 * popup. The filter walks the objects, looks at their pickup, chest, card, promotion and battle
 * components, and feeds each find to a collection. The collection merges finds that share the same
 * asset into one line by adding their counts, and Get returns the lines grouped by reward type.
 * The filter returns a new collection for each call, so results of separate zones do not mix.
 */
#include "game/MapGates/VipZoneRewards.h"

#include "engine/assets/AssetRef.h"
#include "engine/assets/SpriteAsset.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/MetaRewards/RewardChest/RewardChest.h"
#include "framework/MetaRewards/RewardChest/RewardChestType.h"
#include "game/Cards/GameCard.h"
#include "game/Interaction/Behaviours/CardPickupBehaviour.h"
#include "game/Interaction/Behaviours/OpenChestBehaviour.h"
#include "game/Interaction/Behaviours/TriggerPickupEventPickupBehaviour.h"
#include "game/Interaction/CurrencyPickableItemType.h"
#include "game/Interaction/IInteractionFinishedBehaviour.h"
#include "game/Interaction/IMapPromotionSource.h"
#include "game/Interaction/IRewardSetupProvider.h"
#include "game/Interaction/MapInteractableObject.h"
#include "game/Interaction/PickableItemType.h"
#include "game/Rewards/CardRewardSetup.h"
#include "game/Rewards/ChestRewardsSetup.h"
#include "game/Rewards/CurrencyRewardSetup.h"
#include "game/Rewards/ZelvanRewardChest.h"

#include <algorithm>

namespace Scripts::Runtime::Screens::Popups
{
    namespace
    {
        using Korvel::Framework::Currencies::CurrencyChange;
        using Korvel::Framework::MetaRewards::RewardChest::RewardChestType;
        using Type = VipZoneReward::Type;

        std::shared_ptr<Engine::Render::Sprite> IconOf(const Korvel::Framework::Currencies::GameCurrency& currency)
        {
            const Engine::SpriteAsset* icon = currency.Icon.Get();
            return icon != nullptr ? icon->Sprite() : nullptr;
        }

        // The chest, its inner chest and the type may each be absent; any gap gives null, and
        // callers then leave the chest out.
        const RewardChestType* ChestTypeOf(const Rewards::ZelvanRewardChest* chest)
        {
            return chest != nullptr && chest->Chest != nullptr ? chest->Chest->Type.Get() : nullptr;
        }

        void AddCards(VipZoneRewardCollection& collection, const Rewards::CardRewardSetup& setup)
        {
            // An entry whose card reference yields no asset is skipped, while the other cards of
            // the setup are still added.
            for (const Rewards::ConcreteCardReward& reward : setup.CardRewards)
                if (const std::shared_ptr<Scripts::Cards::GameCard> card = reward.CardReference.Asset())
                    collection.AddCard(*card, reward.Count);
        }

        // The battle's after-steps that say what a won fight pays, of the three kinds a zone shows.
        template <typename TSetup>
        std::vector<const TSetup*> BattleSetups(const Interaction::MapInteractableObject& object)
        {
            // A provider counts only if the same component also implements the
            // interaction-finished interface, which keeps out reward setups that are not
            // after-steps. The setup is cast by pointer, so one of another kind gives null and is
            // passed over instead of throwing. The returned pointers are borrowed from the
            // object's components.
            std::vector<const TSetup*> setups;
            for (const auto* provider : object.GetComponents<Interaction::IRewardSetupProvider>())
                if (dynamic_cast<const Interaction::IInteractionFinishedBehaviour*>(provider) != nullptr)
                    if (const auto* setup = dynamic_cast<const TSetup*>(&provider->RewardSetup()))
                        setups.push_back(setup);
            return setups;
        }
    } // namespace

    void VipZoneRewardCollection::AddCurrency(const GameCurrency& currency, int32_t amount)
    {
        // Anything that is not recognized as gold or gems stays a plain resource. That includes
        // gold itself if the collection was built without a gold currency to compare with.
        Type type = Type::Resource;
        if (m_Gold != nullptr && currency.Id() == m_Gold->Id())
            type = Type::Gold;
        else if (m_Gems != nullptr && currency.Id() == m_Gems->Id())
            type = Type::Gems;
        Store(&currency, {type, IconOf(currency), amount});
    }

    void VipZoneRewardCollection::AddSpecialPickable(const Interaction::PickableItemType& itemType, int32_t count)
    {
        std::shared_ptr<Engine::Render::Sprite> icon;
        // An empty key means there is nothing to load, and the line is stored without an icon.
        // Otherwise the load is waited for on the spot, so this call blocks until the sprite is
        // there or the load has failed.
        if (!itemType.IconReference().Key().empty())
        {
            Engine::AssetRef reference = itemType.IconReference();
            if (const std::shared_ptr<Engine::SpriteAsset> loaded =
                    reference.LoadAssetAsync<Engine::SpriteAsset>().WaitForCompletion())
                icon = loaded->Sprite();
        }
        Store(&itemType, {Type::Special, std::move(icon), count});
    }

    void VipZoneRewardCollection::AddChest(const RewardChestType& chestType)
    {
        const Engine::SpriteAsset* icon = chestType.Icon.Get();
        // Each chest counts as one, so two chests of the same type end up as a single line with
        // count 2.
        Store(&chestType, {Type::Chest, icon != nullptr ? icon->Sprite() : nullptr, 1});
    }

    void VipZoneRewardCollection::AddCard(const Scripts::Cards::GameCard& card, int32_t count)
    {
        Store(&card, {Type::Card, card.Icon(), count});
    }

    void VipZoneRewardCollection::AddCompetitionScore(const GameCurrency& currency, int32_t amount)
    {
        Store(&currency, {Type::CompetitionScore, IconOf(currency), amount});
    }

    void VipZoneRewardCollection::Store(const void* asset, VipZoneReward reward)
    {
        // The asset's address is the identity of a line. Adding 50 and later 20 of the same
        // currency object gives one line of 70; the type and icon of the first entry stay, and
        // those of the later one are dropped.
        for (auto& [key, stored] : m_Rewards)
            if (key == asset)
            {
                stored.Count += reward.Count;
                return;
            }
        m_Rewards.emplace_back(asset, std::move(reward));
    }

    std::vector<VipZoneReward> VipZoneRewardCollection::Get() const
    {
        std::vector<VipZoneReward> lines;
        lines.reserve(m_Rewards.size());
        for (const auto& [key, reward] : m_Rewards)
            lines.push_back(reward);
        // The order of the type's values decides the grouping. A stable sort keeps lines of equal
        // type in the order in which they were first added, so the popup's layout does not shift
        // between calls. Only the copy is sorted.
        std::stable_sort(lines.begin(), lines.end(),
                         [](const VipZoneReward& a, const VipZoneReward& b) { return a.RewardType < b.RewardType; });
        return lines;
    }

    VipZoneRewardCollection VipGatePopupContentFilter::FilterData(
        const std::vector<Engine::ObjectRef<Interaction::MapInteractableObject>>& content) const
    {
        VipZoneRewardCollection collection(m_Gold, m_Gems);
        int32_t missing = 0;
        for (const auto& entry : content)
        {
            // Empty entries are counted rather than logged one by one, which gives a single
            // warning per zone, and they do not stop the rest from being added.
            if (const Interaction::MapInteractableObject* object = entry.Get())
                TryAddItems(collection, *object);
            else
                ++missing;
        }
        if (missing > 0)
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<VipGatePopupContentFilter>().Warning(
                "VIP zone contains {} null interactables.", missing);
        return collection;
    }

    void VipGatePopupContentFilter::TryAddItems(VipZoneRewardCollection& collection,
                                                const Interaction::MapInteractableObject& object) const
    {
        using namespace Interaction::Behaviours;
        // The checks are independent, not alternatives: an object with both a chest and a battle
        // reward contributes both.
        if (const auto* chest = object.GetComponent<OpenChestBehaviour>())
            if (const RewardChestType* type = ChestTypeOf(chest->PickupChest.get()))
                collection.AddChest(*type);
        if (const auto* pickup = object.GetComponent<TriggerPickupEventPickupBehaviour>())
            for (const Interaction::PickableItem& item : pickup->Items)
            {
                const Interaction::PickableItemType* type = item.Type();
                if (type == nullptr)
                    continue;
                if (const auto* currency = dynamic_cast<const Interaction::CurrencyPickableItemType*>(type))
                {
                    // A currency item without a currency is dropped here. It must not fall through
                    // to the special pickables, which would show it as an item of its own.
                    if (currency->Currency.Get() != nullptr)
                        collection.AddCurrency(*currency->Currency.Get(), item.Count());
                }
                else
                    collection.AddSpecialPickable(*type, item.Count());
            }
        if (const auto* cards = object.GetComponent<CardPickupBehaviour>())
            AddCards(collection, cards->m_Rewards);
        for (const auto* promotion : object.GetComponents<Interaction::IMapPromotionSource>())
            collection.AddPromotion(promotion->MapPromotionId());
        // Battle rewards go through the same Add calls as direct pickups, so a chest type found
        // both ways is merged into one line.
        for (const auto* setup : BattleSetups<Rewards::ChestRewardsSetup>(object))
            if (const RewardChestType* type = ChestTypeOf(setup->ChestReward.Get()))
                collection.AddChest(*type);
        for (const auto* setup : BattleSetups<Rewards::CardRewardSetup>(object))
            AddCards(collection, *setup);
        for (const auto* setup : BattleSetups<Rewards::CurrencyRewardSetup>(object))
            for (const CurrencyChange& change : setup->Rewards)
                if (const auto* currency = change.Currency.Get())
                    collection.AddCurrency(*currency, change.Value);
    }
} // namespace Scripts::Runtime::Screens::Popups
