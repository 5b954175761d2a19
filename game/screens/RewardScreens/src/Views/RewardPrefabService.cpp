/*
 * Finds the view template for a reward amount by matching the amount's registered class against
 * the rows of Prefabs. The matching template is loaded through the catalog, and the load is kept
 * in m_LoadedRewardReferences. ReleaseLoadedReferences later gives all kept loads back, so
 * templates handed out before must not be used after it.
 */
#include "game/RewardScreens/Views/RewardPrefabService.h"

#include "engine/assets/Catalog.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Rewards/RewardAmountClasses.h"
#include "game/Rewards/Views/RewardPrefab.h"

#include <typeinfo>

namespace Scripts::Runtime::Rewards::Views
{
    namespace
    {
        // The amount's class without its namespaces.
        std::string ClassName(const Korvel::Framework::MetaRewards::Interfaces::IRewardAmount& reward)
        {
            // An unregistered class falls back to the raw type name, which depends on the compiler
            // but still gives the log something to show.
            const auto filed = Engine::Reflect::TypeRegistry::Find<RewardAmountClass>(typeid(reward));
            const std::string name = filed ? filed.Type().Name() : std::string(typeid(reward).name());
            // For "A::B::Foo" the last separator is at 4, so the name is cut from 6 and "Foo"
            // remains.
            const size_t separator = name.rfind("::");
            return separator == std::string::npos ? name : name.substr(separator + 2);
        }
    } // namespace

    RewardPrefab* RewardPrefabService::GetRewardPrefab(
        const Korvel::Framework::MetaRewards::Interfaces::IRewardAmount& reward)
    {
        const auto amountClass = Engine::Reflect::TypeRegistry::Find<RewardAmountClass>(typeid(reward));
        const RewardTypePrefab* chosen = nullptr;
        if (amountClass)
            for (const RewardTypePrefab& row : Prefabs)
            {
                // IsA also accepts derived amounts and the first match wins, so a row for a
                // derived class must stand before the row for its base.
                const auto rowClass = FindRewardAmountClass(row.RewardType);
                if (rowClass && amountClass.Type().IsA(rowClass.Type()))
                {
                    chosen = &row;
                    break;
                }
            }
        if (chosen == nullptr)
        {
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<RewardPrefabService>().Error(
                "Missing {0} in {1}", ClassName(reward), Name());
            return nullptr;
        }
        // Each lookup holds the template once more, matched by one release when the asset goes.
        auto op = Engine::Catalog::Current().LoadAsync<Engine::SceneObject>(chosen->PrefabReference.Key());
        // Blocks until the template is there, since the caller needs the component at once.
        std::shared_ptr<Engine::SceneObject> loaded = op.WaitForCompletion();
        if (loaded == nullptr)
            return nullptr;
        m_LoadedRewardReferences.push_back(op);
        return loaded->GetComponent<RewardPrefab>();
    }

    void RewardPrefabService::ReleaseLoadedReferences()
    {
        if (m_LoadedRewardReferences.empty())
            return;
        Engine::Catalog& catalog = Engine::Catalog::Current();
        for (const auto& op : m_LoadedRewardReferences)
            catalog.Release(op);
        // Without this a second call would release the same loads again.
        m_LoadedRewardReferences.clear();
    }
} // namespace Scripts::Runtime::Rewards::Views
