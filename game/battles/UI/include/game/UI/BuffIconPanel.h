#pragma once

#include "framework/Components/Panels/GenericItemPanel.h"
#include "game/Combat/IUnitBuff.h"
#include "game/UI/BuffIcon.h"
#include "game/Units/IBuffIconPanel.h"

#include <memory>

namespace Scripts::UI
{
    // The row of icons of a unit's active buffs, rebuilt on each Create.
    class BuffIconPanel
        : public Engine::Behaviour<
              BuffIconPanel, Korvel::Framework::Components::Panels::GenericItemPanel<
                                 std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IUnitBuff>, BuffIcon>>,
          public Scripts::Runtime::Units::IBuffIconPanel
    {
    public:
        using IUnitBuff = External_Assets::HexCombat::Scripts::Core::IUnitBuff;
        using GenericItemPanel::Create;

        // One icon per buff with turns left, in the collection's order; none without an
        // active buff. The row's layout is rebuilt at once either way.
        void Create(const Scripts::Runtime::Units::UnitBuffsCollection& collection) override;
        void Clear() override;
        void SetVisible(bool visible) override;

    protected:
        void SetupPrefab(const std::shared_ptr<External_Assets::HexCombat::Scripts::Core::IUnitBuff>& setupObject,
                         BuffIcon* prefab) override;

    private:
        void RebuildLayout();
    };
} // namespace Scripts::UI
