#pragma once

#include "game/Combat/AttackResult.h"
#include "game/Combat/IUnit.h"
#include "game/Combat/IUnitBuff.h"
#include "game/Combat/IUnitTemplate.h"

// The combat core's contracts and records as the unit code names them.
namespace Scripts::Runtime::Units
{
    namespace HexCore = External_Assets::HexCombat::Scripts::Core;

    using HexCore::AttackPreview;
    using HexCore::AttackResult;
    using HexCore::AttackResultPtr;
    using HexCore::BattleContext;
    using HexCore::CellList;
    using HexCore::IUnit;
    using HexCore::IUnitBuff;
    using HexCore::IUnitStack;
    using HexCore::IUnitTemplate;
    using HexCore::TargetType;
    using HexCore::UnitCombat;
    using HexCore::UnitOrientation;
    using HexCore::Grid::Cell;

    using IUnitBuffPtr = std::shared_ptr<IUnitBuff>;
} // namespace Scripts::Runtime::Units
