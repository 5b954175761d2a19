#pragma once

#include "engine/core/Component.h"

namespace Korvel::Framework::Migration
{
    // The per-frame base of the legacy visuals: the engine's own per-frame hook calls Update2.
    class UpdateInEditor : public Engine::Behaviour<UpdateInEditor>
    {
    public:
        virtual void Update2() {}
        // Game time, and the scaled frame time.
        virtual float GetTime() const;
        virtual float GetDeltaTime() const;

    protected:
        void Update() override { Update2(); }
    };
} // namespace Korvel::Framework::Migration
