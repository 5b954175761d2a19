#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Utils/Filler.h"

namespace Scripts::Runtime::ChestSlots
{
    // A chest that fills with kills and opens when full (the hub's killer and slayer chests).
    // So far it shows itself with an empty bar; its saved record and its kills come with the
    // chest slots.
    class FillerChest : public Engine::Behaviour<FillerChest>
    {
    public:
        // Designer field.
        Engine::ObjectRef<Utils::Filler> FillBar;

        void Initialize(Boothstrap::IZelvanGameContext& context);
        // Shows the chest with its bar.
        void OnStart();
        void DeInitialize();

        bool Started() const { return *m_Started; }

    private:
        Engine::Transient<bool> m_Started;
    };
} // namespace Scripts::Runtime::ChestSlots
