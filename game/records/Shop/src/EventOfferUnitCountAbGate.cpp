/*
 * Decides whether a product's unit counts are visible: only for a product that rewards unit cards,
 * and only while the remote config has the offers test enabled. The decision is kept in
 * m_ShouldShow, which ShowContainers then applies to the containers.
 */
#include "game/Shop/EventOfferUnitCountAbGate.h"

#include "framework/Core/ILocator.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/BoothstrapCore/RunningGameContext.h"
#include "game/Products/RankRewards.h"
#include "game/RemoteConfig/ZelvanRemoteConfigService.h"
#include "game/Rewards/Views/RewardPrefab.h"

namespace Scripts::Runtime::Shop
{
    // A missing context, config service or config counts as the test being off.
    bool EventOfferUnitCountAbGate::IsOffersABTestEnabled()
    {
        Boothstrap::IZelvanGameContext* context = Boothstrap::RunningGameContext::Get();
        if (context == nullptr)
            return false;
        const auto* remote = context->ServiceLocator().Get<RemoteConfig::IZelvanRemoteConfigService>();
        const RemoteConfig::RemoteConfiguration* config = remote != nullptr ? remote->Config() : nullptr;
        return config != nullptr && config->OffersABTestEnabled;
    }

    void EventOfferUnitCountAbGate::ApplyForProduct(const Korvel::Framework::Shop::IGameProduct* product)
    {
        const auto* cards = dynamic_cast<const Products::IRewardUnitCardProduct*>(product);
        m_ShouldShow = cards != nullptr && IsOffersABTestEnabled();
        if (m_ShouldShow)
        {
            const std::vector<Products::RewardAmountPtr> units = cards->RewardUnitCards();
            // Targets and units are paired by position, up to the shorter list: with 2 targets and
            // 3 units the third unit gets no label.
            for (size_t i = 0; i < m_CountTargets.size() && i < units.size(); ++i)
                if (Rewards::Views::RewardDetail* target = m_CountTargets[i].Get(); target != nullptr && units[i])
                    target->SetCount(Rewards::Views::RewardPrefab::AmountLabel(units[i]->Amount()));
        }
        // Runs for a negative decision too, so that counts shown for an earlier product are hidden
        // again.
        ShowContainers();
    }

    void EventOfferUnitCountAbGate::ShowContainers()
    {
        for (const auto& container : m_CountContainers)
            if (Engine::SceneObject* object = container.Get())
                object->SetActive(m_ShouldShow);
    }
} // namespace Scripts::Runtime::Shop
