/*
 * Works out what the alpha groups on an object and its ancestors mean for it: combined alpha,
 * interactability and raycast blocking. Each query hands a visitor to one shared walk, which goes
 * from the object up to the root. Nothing is cached, so a changed group counts from the next
 * query.
 */
#include "engine/ui/AlphaGroup.h"

#include "ComponentKind.h"
#include "engine/core/MathCs.h"
#include "engine/core/SceneObject.h"

namespace Engine::UI
{
    void AlphaGroup::SetAlpha(float alpha)
    {
        // A NaN becomes 0, as it would otherwise spread through the product in EffectiveAlphaAt.
        m_Alpha = std::isnan(alpha) ? 0.0f : MathCs::Clamp01(alpha);
    }

    namespace
    {
        template <typename F> void WalkGroups(const SceneObject* object, F&& visit)
        {
            for (const SceneObject* at = object; at != nullptr; at = at->Parent())
            {
                // By index: selectables ask this every frame.
                for (size_t i = 0; i < at->ComponentCount(); ++i)
                {
                    Component* component = at->GetComponentAt(i);
                    // The kind test must come before the static_cast below; a disabled group is
                    // skipped along with its ignore-parents switch.
                    if ((ComponentKind::Of(component) & ComponentKind::AlphaGroup) == 0 || !component->Enabled())
                        continue;
                    auto* group = static_cast<AlphaGroup*>(component);
                    // The group itself is visited first, so ignoring parents cuts off only what
                    // lies above it.
                    if (!visit(*group) || group->IgnoreParentGroups())
                        return;
                }
            }
        }
    } // namespace

    float AlphaGroup::EffectiveAlphaAt(const SceneObject* object)
    {
        float alpha = 1;
        WalkGroups(object,
                   [&alpha](const AlphaGroup& group)
                   {
                       // Groups of 0.5 and 0.4 give 0.2; without groups the result stays 1.
                       alpha *= group.Alpha();
                       return true;
                   });
        return alpha;
    }

    bool AlphaGroup::IsInteractableAt(const SceneObject* object)
    {
        bool interactable = true;
        WalkGroups(object,
                   [&interactable](const AlphaGroup& group)
                   {
                       // Stopping at the first false keeps a group higher up from overwriting it
                       // with true.
                       interactable = group.Interactable();
                       return interactable;
                   });
        return interactable;
    }

    bool AlphaGroup::BlocksRaycastsAt(const SceneObject* object)
    {
        bool blocks = true;
        WalkGroups(object,
                   [&blocks](const AlphaGroup& group)
                   {
                       blocks = group.BlocksRaycasts();
                       return blocks;
                   });
        return blocks;
    }
} // namespace Engine::UI
