#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/reflect/Describe.h"
#include "engine/world2d/ITriggerContact2D.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Interaction/IInteractionBehaviour.h"
#include "game/Settings/DungeonClass.h"

#include <vector>

namespace Miskana::Settings
{
    class DungeonSettings;
}

namespace Scripts::Runtime::Dungeons
{
    class IDungeonService;
}

namespace Scripts::Runtime::Screens
{
    class IScreenHolderLocator;
}

namespace Scripts::Runtime::Interaction::Behaviours
{
    // The scene objects that show an entrance of one dungeon class.
    struct DungeonClassGraphics
    {
        Map::DungeonClass Class = Map::DungeonClass::Bronze;
        std::vector<Engine::ObjectRef<Engine::SceneObject>> Graphics;
    };

    // A dungeon's door on the map: reaching it opens the dungeon's entry screen, and the hero
    // walking past it first makes the dungeon known.
    class DungeonEntranceInteractionBehaviour : public Engine::Behaviour<DungeonEntranceInteractionBehaviour>,
                                                public IInteractionBehaviour,
                                                public Boothstrap::IInitializableContext,
                                                public Engine::World2D::ITriggerContact2D
    {
    public:
        ENGINE_DECLARE_BASES(DungeonEntranceInteractionBehaviour, Boothstrap::IInitializableContext);

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        // Shows the look of the dungeon's class and hides the others.
        void Setup(IInteractable* interactable) override;
        // Waits only for the entry screen to show; that screen unlocks and enters.
        Engine::Task<std::shared_ptr<IInteractionResult>> OnInteraction(IInteractable* interactable) override;
        // Only the hero ("Player" layer) discovers, and only a dungeon still Inaccessible.
        void OnTriggerEnter2D(Engine::World2D::Collider2D& other) override;
        void OnTriggerExit2D(Engine::World2D::Collider2D&) override {}

        Miskana::Settings::DungeonSettings* Dungeon = nullptr;
        std::vector<DungeonClassGraphics> ClassSetup;

    private:
        const Miskana::Settings::DungeonSettings& RequireDungeon() const;

        Screens::IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
        Dungeons::IDungeonService* m_DungeonService = nullptr;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Interaction::Behaviours::DungeonClassGraphics>()
{
    using T = Scripts::Runtime::Interaction::Behaviours::DungeonClassGraphics;
    return Record<T>("DungeonClassGraphics").Field("Class", &T::Class).Field("Graphics", &T::Graphics);
}
