#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "game/Map/Extensions/IPreBattleMapExtension.h"

namespace Scripts::Runtime::Map
{
    // The extensions of the loaded map, called around every battle a map object starts: each
    // active one that takes part in battles, in activation order, the result (null for a battle
    // called off) passed on as it is.
    class IMapExtensionsService : public virtual Korvel::Framework::Core::IService, public IPreBattleMapExtension
    {
    public:
        ENGINE_DECLARE_BASES(IMapExtensionsService, Korvel::Framework::Core::IService, IPreBattleMapExtension);
    };
} // namespace Scripts::Runtime::Map
