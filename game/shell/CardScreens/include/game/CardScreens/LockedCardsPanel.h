#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "game/CardScreens/LockedCardPrefab.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::CardScreens
{
    // The cards not owned yet, in the given order; views are kept by card id and those no longer
    // listed are put aside hidden.
    class LockedCardsPanel : public Engine::Behaviour<LockedCardsPanel>
    {
    public:
        Engine::ObjectRef<LockedCardPrefab> Prefab;
        // Where the views go; the panel's own object when empty.
        Engine::ObjectRef<Engine::SceneObject> PanelContent;

        // (view, the card's id).
        Engine::Event<LockedCardPrefab*, int32_t> OnCardClick;

        void Create(const std::vector<std::shared_ptr<Scripts::Cards::UnOwnedZelvanCard>>& cards);
        // The shown views in list order.
        std::vector<LockedCardPrefab*> Cards() const;

    protected:
        void OnDestroy() override;

    private:
        void Clicked(LockedCardPrefab* view, int32_t id) { OnCardClick.Invoke(view, id); }

        Engine::Transient<std::vector<Engine::ObjectRef<LockedCardPrefab>>> m_Views;
    };
} // namespace Scripts::Runtime::CardScreens
