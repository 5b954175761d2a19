#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "framework/Currencies/CurrencyChange.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/CardWidgets/CurrencyChangeView.h"

#include <vector>

namespace Scripts::Runtime::Screens
{
    // A price list: one initialized amount view per entry, in list order; each Create makes the
    // views anew.
    class CostsPanel : public Engine::Behaviour<CostsPanel>, public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(CostsPanel, Boothstrap::IInitializableContext);

        Engine::ObjectRef<CurrencyChangeView> Prefab;
        // Where the views go; the panel's own object when empty.
        Engine::ObjectRef<Engine::SceneObject> PanelContent;

        void Initialize(Boothstrap::IZelvanGameContext& context) override { *m_Context = &context; }
        void DeInitialize() override {}

        void Create(const std::vector<Korvel::Framework::Currencies::CurrencyChange>& costs);
        std::vector<CurrencyChangeView*> Views() const;

    private:
        Engine::Transient<Boothstrap::IZelvanGameContext*> m_Context;
        Engine::Transient<std::vector<Engine::ObjectRef<CurrencyChangeView>>> m_Views;
    };
} // namespace Scripts::Runtime::Screens
