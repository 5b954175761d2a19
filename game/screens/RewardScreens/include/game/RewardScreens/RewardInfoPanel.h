#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Transient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/MetaRewards/IImageDecorator.h"
#include "framework/MetaRewards/Interfaces/IRewardPreview.h"
#include "framework/MetaRewards/RewardType.h"
#include "game/RewardScreens/RewardTypeCountRow.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Screens::Rewards
{
    // What a chest may hold, before it is opened or bought: a currency row, a resource row, the
    // number of cards and one coloured icon per card rarity it is sure to give or may give.
    class RewardInfoPanel : public Engine::Behaviour<RewardInfoPanel>
    {
    public:
        using Preview = Korvel::Framework::MetaRewards::Interfaces::IRewardPreview;
        using TypeList = std::vector<Engine::AssetLink<Korvel::Framework::MetaRewards::RewardType>>;

        Engine::ObjectRef<RewardTypeCountRow> CurrencyRewardRow;
        Engine::ObjectRef<RewardTypeCountRow> ResourceRewardRow;
        Engine::ObjectRef<Engine::UI::Text> CardsLabel;
        Engine::ObjectRef<Engine::Transform> SureCardTypesPanel;
        Engine::ObjectRef<Engine::Transform> PossibleCardTypesPanel;
        Engine::ObjectRef<Engine::UI::Image> CarTypePrefab;
        TypeList CurrencyRewards;
        TypeList CardRewards;
        TypeList ResourceRewards;

        void Create(const std::vector<std::shared_ptr<Preview>>& previews);
        void ClearTypes();

        // The rarity icons made by the last Create.
        const std::vector<Engine::ObjectRef<Engine::SceneObject>>& Graphics() const { return *m_Graphics; }

    private:
        void AddIcon(Engine::Transform* parent, const Korvel::Framework::MetaRewards::IImageDecorator& decorator,
                     bool opaque);

        Engine::Transient<std::vector<Engine::ObjectRef<Engine::SceneObject>>> m_Graphics;
    };
} // namespace Scripts::Runtime::Screens::Rewards
