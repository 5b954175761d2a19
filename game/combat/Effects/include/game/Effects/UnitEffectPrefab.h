#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEvent.h"
#include "framework/Interfaces/IIdentificable.h"

#include <cstdint>
#include <memory>

namespace Engine::Render
{
    class Sprite;
}

namespace Scripts::Runtime::Effects
{
    // A short-lived visual over a unit (a hit spark, an ability icon, a banner), made by a pool
    // from a designer template. Once reset it lives `Lenght` seconds and then goes back to the
    // unit-effect pool; callers wait its WaitTime before the battle goes on. Deactivated by
    // anything else while alive (its parent switched off), it goes back a frame later, or is
    // destroyed when there is no pool.
    class UnitEffectPrefab : public Engine::Behaviour<UnitEffectPrefab>,
                             public Korvel::Framework::Core::Interfaces::IIdentificable
    {
    public:
        // Designer fields.
        float Lenght = 0.0f;
        float m_WaitTime = 0.0f;
        // The picture SetSprite replaces; none is fine.
        Engine::ObjectRef<Engine::UI::Image> ImageHolder;
        // Raised at every reset, so the effect's own animations start over.
        Engine::UI::UiEvent<> OnResetTarget;

        // The pool key: the hash of the template's name.
        int32_t Id() const override { return m_Id; }
        void SetId(int32_t id) override { m_Id = id; }
        // How long callers wait for the effect.
        virtual float WaitTime() const { return m_WaitTime; }
        // Back into the pool (destroyed when there is none).
        virtual void Finish();
        virtual void SetFlipped(bool flipped) { (void)flipped; }
        // A new life: `Lenght` seconds, and OnResetTarget.
        virtual void Reset();
        // Deactivated while alive.
        virtual void WhenDisabled();
        void SetSprite(std::shared_ptr<Engine::Render::Sprite> sprite);

        float LiveTime() const { return m_LiveTime; }
        bool IsAlive() const { return m_Alive; }

    protected:
        void OnEnable() override;
        void OnDisable() override;
        void Update() override;

        // Still there and not on its way out.
        bool Exists() const;

        float m_LiveTime = 0.0f;
        int32_t m_Id = 0;
        bool m_Alive = false;
    };
} // namespace Scripts::Runtime::Effects
