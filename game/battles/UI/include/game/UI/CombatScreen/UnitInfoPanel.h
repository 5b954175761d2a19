#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Core/IInitializable.h"
#include "game/AI/Power/IPowerCalculatorService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/CardWidgets/AbilitiesPanel.h"
#include "game/Combat/Grid/IdBasedAssets.h"
#include "game/Combat/IUnit.h"
#include "game/Presentation/ColoredObject.h"
#include "game/UI/BuffIconPanel.h"
#include "game/UI/CombatScreen/UnitDetailsPanel.h"
#include "game/Units/UnitStatType.h"

#include <memory>
#include <string>
#include <vector>

namespace Scripts::UI::CombatScreen
{
    // A unit statistic and the interface objects that show it.
    struct StatColoredObject
    {
        Scripts::Runtime::Units::UnitStatType Stat{};
        std::vector<ColoredObject> Objects;
    };

    // The details of a unit whose turn-order portrait was tapped, with the statistics its
    // buffs change tinted in the buff's colour. It is also the one listener of every buff
    // icon's click in battle.
    class UnitInfoPanel
        : public Engine::Behaviour<UnitInfoPanel>,
          public Korvel::Framework::Core::IInitializable<Scripts::Runtime::Boothstrap::IZelvanGameContext>
    {
    public:
        using IUnit = External_Assets::HexCombat::Scripts::Core::IUnit;
        using IUnitBuff = External_Assets::HexCombat::Scripts::Core::IUnitBuff;

        Engine::ObjectRef<UnitDetailsPanel> UnitDetails;
        Engine::ObjectRef<Engine::UI::Text> HealthText;
        Engine::ObjectRef<Engine::UI::Text> StackText;
        Engine::ObjectRef<Engine::UI::Text> LevelText;
        Engine::ObjectRef<Scripts::Runtime::Screens::AbilitiesPanel> Abilities;
        Engine::ObjectRef<Engine::UI::Text> DebugPowerText;
        Engine::ObjectRef<Engine::UI::Image> HealthFill;
        std::shared_ptr<const External_Assets::HexCombat::Scripts::Core::Grid::IdBasedColor> PlayerColors;
        std::vector<Engine::ObjectRef<Engine::UI::Image>> PlayerColored;
        Engine::ObjectRef<Scripts::UI::BuffIconPanel> BuffIconPanel;
        std::vector<StatColoredObject> StatColorings;

        // The clicked icon is the sender.
        Engine::Event<BuffIcon*, IUnitBuff*> OnBuffClick;

        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        void SetUnit(IUnit* unit);
        void RefreshStats();
        void Show();
        void Hide();
        bool Visible() const { return m_Visible; }

        // "{0} - {1}, <color=green>max({2})</color>": the damage range of one creature and the
        // most the whole stack can deal, as a large number.
        static std::string DamageText(const Scripts::Runtime::Units::UnitStats& stats, int creatures);

    protected:
        void Start() override;
        void OnDestroy() override { DeInitialize(); }

    private:
        void BuffIconClicked(BuffIcon* icon, IUnitBuff* buff);
        void RefreshBuffs();

        IUnit* m_Unit = nullptr;
        bool m_Visible = false;
        Scripts::Runtime::Boothstrap::IZelvanGameContext* m_Context = nullptr;
        Scripts::AI::Power::IPowerCalculatorService* m_PowerCalculator = nullptr;
    };
} // namespace Scripts::UI::CombatScreen
