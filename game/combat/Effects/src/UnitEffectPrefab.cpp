/*
 * Runs the life of a pooled effect: Reset loads the time, Update counts it down, and Finish
 * returns the object to its pool or destroys it if there is none. OnDisable covers an effect that
 * is switched off from outside. The m_Alive flag tells the two endings apart.
 */
#include "game/Effects/UnitEffectPrefab.h"

#include "game/Effects/EffectPools.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Image.h"

namespace Scripts::Runtime::Effects
{
    bool UnitEffectPrefab::Exists() const
    {
        // Both the component and its owner are checked, since either may be waiting for
        // destruction.
        return !IsDestroyPending() && Owner() != nullptr && !Owner()->IsDestroyPending();
    }

    void UnitEffectPrefab::OnEnable()
    {
        m_Alive = true;
    }

    void UnitEffectPrefab::Update()
    {
        if (m_LiveTime > 0.0f)
            m_LiveTime -= Engine::Time::DeltaTime();
        // A Lenght of 0 ends the effect at its first Update after Reset.
        if (m_LiveTime <= 0.0f)
            Finish();
    }

    void UnitEffectPrefab::Finish()
    {
        if (!Exists())
            return;
        // Cleared before the release, so a deactivation by the pool does not enter WhenDisabled
        // through OnDisable.
        m_Alive = false;
        if (UnitEffectsPool* pool = UnitEffectsPool::Instance())
            pool->Release(this);
        else
            Engine::Destroy(Owner());
    }

    void UnitEffectPrefab::OnDisable()
    {
        if (!m_Alive)
            return;
        m_Alive = false;
        if (Exists())
            WhenDisabled();
    }

    void UnitEffectPrefab::WhenDisabled()
    {
        if (UnitEffectsPool* pool = UnitEffectsPool::Instance())
            pool->ReleaseInactive(this);
        else
            Engine::Destroy(Owner());
    }

    void UnitEffectPrefab::Reset()
    {
        m_LiveTime = Lenght;
        OnResetTarget.Invoke();
    }

    void UnitEffectPrefab::SetSprite(std::shared_ptr<Engine::Render::Sprite> sprite)
    {
        if (Engine::UI::Image* image = ImageHolder.Get())
            image->SetSprite(std::move(sprite));
    }
} // namespace Scripts::Runtime::Effects
