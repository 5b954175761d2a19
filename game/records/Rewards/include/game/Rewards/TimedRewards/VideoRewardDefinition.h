/*
 * Defines one video reward as a designer asset, from its id and shown name to its placement,
 * cooldown and chest. It holds settings and no claim state. The accessors read the name and the
 * chest through their references at each call, while the members stay public because Describe
 * takes their addresses from outside the class.
 */
#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/Core/Serialization/SerializableTimeSpan.h"
#include "framework/Interfaces/IIdentificable.h"
#include "framework/Localization/TextReference.h"
#include "game/Rewards/ZelvanRewardChestReference.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Scripts::Runtime::Rewards::TimedRewards
{
    // A reward taken by watching a rewarded video (or for free): the chest it pays, the
    // advertisement's placement and the cooldown after a claim. A designer asset.
    class VideoRewardDefinition : public Engine::DataAssetOf<VideoRewardDefinition>,
                                  public Korvel::Framework::Core::Interfaces::IIdentificable
    {
    public:
        // Ids should be unique: IVideoRewardsService::GetPortion answers with the first portion of
        // an id, so a second one with the same id would not be found that way.
        int32_t Id() const override { return m_Id; }
        void SetId(int32_t id) override { m_Id = id; }
        // Returns its own string, unlike Placement, whose reference is good only while this asset
        // lives.
        std::string LocalizedName() const { return m_LocalizedName.Value(); }
        const std::string& Placement() const { return m_Placement; }
        // The chest paid; none when the reference loads nothing.
        std::shared_ptr<ZelvanRewardChest> Rewards() const { return m_RewardReference.Asset(); }

        int32_t m_Id = 0;
        Korvel::Framework::Core::Localization::TextReference m_LocalizedName;
        std::string m_Placement;
        Korvel::Framework::Core::Serialization::SerializableTimeSpan PortionInterval;
        Engine::AssetRef IconReference;
        bool ShowAsChest = false;
        ZelvanRewardChestReference m_RewardReference;
        bool IsFree = false;
    };
} // namespace Scripts::Runtime::Rewards::TimedRewards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Rewards::TimedRewards::VideoRewardDefinition>()
{
    using T = Scripts::Runtime::Rewards::TimedRewards::VideoRewardDefinition;
    // Each data member is listed here; a new one needs its own Field line to be part of the
    // description.
    return Record<T>("VideoRewardDefinition")
        .Field("m_Id", &T::m_Id)
        .Field("m_LocalizedName", &T::m_LocalizedName)
        .Field("m_Placement", &T::m_Placement)
        .Field("PortionInterval", &T::PortionInterval)
        .Field("IconReference", &T::IconReference)
        .Field("ShowAsChest", &T::ShowAsChest)
        .Field("m_RewardReference", &T::m_RewardReference)
        .Field("IsFree", &T::IsFree);
}
