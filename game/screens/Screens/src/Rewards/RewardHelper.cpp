/*
 * Spawns a burst of reward icons that fly from one point to another under the screen holder.
 * SpawnRewardGraphics starts the coroutine Spawn and returns at once; Spawn waits for the icon
 * template from the shared cache, then copies it, sets up each copy and sends it off.
 * RegisterTemplate makes that template available under the name Spawn loads, so it has to run
 * before the first burst. The holder is remembered in ScreenManager and looked up again when it is
 * gone.
 */
#include "game/Screens/Rewards/RewardHelper.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/async/Task.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Cashe/LoadResourcesCache.h"
#include "framework/Components/PoolablePointGraphic.h"
#include "game/Screens/FlyObjectEffect.h"
#include "game/Screens/ZelvanScreenHolder.h"

#include <string>
#include <utility>

namespace Scripts::UI::Rewards
{
    using Korvel::Framework::Components::PoolablePointGraphic;
    using Scripts::Runtime::Screens::FlyObjectEffect;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;

    namespace
    {
        // Writes the found holder back through the reference, so the search through the world runs
        // again only when the remembered holder or its transform is missing. Gives null when there
        // is no world or no holder in it.
        Engine::Transform* HolderRoot()
        {
            auto& holder = RewardHelper::ScreenManager();
            if (holder.Get() == nullptr || holder.Get()->GetTransform() == nullptr)
            {
                Engine::World* world = Engine::World::Current();
                holder = world != nullptr ? world->FindObjectOfType<ZelvanScreenHolder>() : nullptr;
            }
            ZelvanScreenHolder* found = holder.Get();
            return found != nullptr ? found->GetTransform() : nullptr;
        }

        // The arguments are taken by value because the coroutine outlives the call that started
        // it. With a count of 0 or less, no holder or no usable template it ends quietly, and
        // onFinished is not called.
        Engine::Task<> Spawn(Engine::Vector3 from, Engine::Vector3 to, std::shared_ptr<Engine::Render::Sprite> icon,
                             std::function<void()> onFinished, float acceleration, int count,
                             std::optional<Engine::Color> color)
        {
            if (count <= 0)
                co_return;
            Engine::Transform* root = HolderRoot();
            if (root == nullptr)
                co_return;
            // The holder can be destroyed during the wait below, so a checked reference is carried
            // across it and the raw pointer is read anew afterwards.
            Engine::ObjectRef<Engine::Transform> rootRef(root);
            Engine::Task<std::shared_ptr<Engine::SceneObject>> load =
                Korvel::Framework::Core::Cashe::LoadResourcesCache::Instance().LoadAsync<Engine::SceneObject>(
                    RewardHelper::PoolablePointGraphic);
            const std::shared_ptr<Engine::SceneObject> prefab = co_await load;
            root = rootRef.Get();
            // A cached template can outlive the world it was loaded into (a restart destroys it).
            if (prefab == nullptr || prefab->IsDestroyed() || root == nullptr ||
                prefab->GetComponent<PoolablePointGraphic>() == nullptr)
                co_return;
            prefab->SetActive(false);
            // The copies become children of the root and are moved by local position, so both
            // world points are converted to the root's space.
            const Engine::Vector3 localFrom = root->InverseTransformPoint(from);
            const Engine::Vector3 localTo = root->InverseTransformPoint(to);
            for (int i = 0; i < count; ++i)
            {
                Engine::SceneObject* copy = Engine::Instantiate(prefab.get(), root->Owner());
                if (copy == nullptr)
                    break;
                // The scatter radius grows with the index: icon 0 starts exactly at the source,
                // and icon 3 lies within three times Scatter of it.
                const Engine::Vector2 scatter =
                    Engine::Random::InsideUnitCircle() * (RewardHelper::Scatter * static_cast<float>(i));
                copy->GetTransform()->SetLocalPosition({localFrom.x + scatter.x, localFrom.y + scatter.y, localFrom.z});
                prefab->SetActive(true);
                auto* graphic = copy->GetComponent<PoolablePointGraphic>();
                graphic->SetSize({RewardHelper::IconSize, RewardHelper::IconSize});
                graphic->SetSprite(icon);
                if (color.has_value())
                    graphic->SetColor(*color);
                copy->SetActive(true);
                if (auto* fly = copy->GetComponent<FlyObjectEffect>())
                {
                    // Icons 0, 1, 2, 3 get 1, 2, 1, 2 bounces, so neighbours take different
                    // curves. This has to be set before Move, which computes the path at once.
                    fly->BouncesOnPath = i % 2 == 1 ? 2 : 1;
                    // The first icon alone carries the caller's action, so a burst of ten reports
                    // one arrival and not ten.
                    if (i == 0)
                        fly->SetOnDestinationReachedAction(onFinished);
                    // The icon may already be gone when its flight finishes, for example along
                    // with the holder, so the action checks before destroying it.
                    Engine::ObjectRef<Engine::SceneObject> landed(copy);
                    fly->SetOnFinishedAction(
                        [landed]
                        {
                            if (Engine::SceneObject* done = landed.Get())
                                Engine::Destroy(done);
                        });
                    // The start is read back from the copy, so it includes the scatter; the end is
                    // the same for the whole burst.
                    fly->Move(copy->GetTransform()->LocalPosition(), localTo);
                }
                else
                    graphic->MoveLocal(from, to, acceleration);
            }
        }

        // Builds the template once as a plain object; Spawn fills in sprite and colour on the
        // copies.
        Engine::SceneObject* BuildIconTemplate()
        {
            Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("PoolablePointGraphic");
            auto* rect = root->AddComponent<Engine::UI::LayoutRect>();
            rect->SetAnchorMin({0.5f, 0.5f});
            rect->SetAnchorMax({0.5f, 0.5f});
            rect->SetSizeDelta({RewardHelper::IconSize, RewardHelper::IconSize});
            auto* image = root->AddComponent<Engine::UI::Image>();
            // An icon in flight must not catch touches meant for the controls it passes over.
            image->SetRaycastTarget(false);
            auto* graphic = root->AddComponent<PoolablePointGraphic>();
            graphic->Graphic = image;
            // With this component on the template, its copies take the flight branch in Spawn
            // instead of MoveLocal.
            root->AddComponent<FlyObjectEffect>();
            return root;
        }
    } // namespace

    Engine::ObjectRef<ZelvanScreenHolder>& RewardHelper::ScreenManager()
    {
        // A function-local static is created on first use, so no order of start-up between source
        // files matters.
        static Engine::ObjectRef<ZelvanScreenHolder> holder;
        return holder;
    }

    // The task is let go, so the caller cannot wait for it; onFinished is the one signal that
    // comes back.
    void RewardHelper::SpawnRewardGraphics(Engine::Vector3 from, Engine::Vector3 to,
                                           std::shared_ptr<Engine::Render::Sprite> icon,
                                           std::function<void()> onFinished, float acceleration, int count,
                                           std::optional<Engine::Color> color)
    {
        Spawn(from, to, std::move(icon), std::move(onFinished), acceleration, count, color).Forget();
    }

    void RewardHelper::RegisterTemplate()
    {
        // The shared cache loads through the packaged resources, which live under "resources/".
        Engine::TemplateRegistry::Register(std::string("resources/") + PoolablePointGraphic, BuildIconTemplate);
    }
} // namespace Scripts::UI::Rewards
