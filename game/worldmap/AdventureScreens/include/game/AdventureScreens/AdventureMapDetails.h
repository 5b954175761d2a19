#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Screens/AddressableImage.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Adventure
{
    class IAdventureService;
}
namespace Scripts::Runtime::Heroes
{
    class Fraction;
}
namespace Scripts::Runtime::Map
{
    class MapDefinition;
}

namespace Scripts::Runtime::AdventureScreens
{
    // The rolled adventure's map (name, description, thumbnail) and the factions it restricts.
    class AdventureMapDetails : public Engine::Behaviour<AdventureMapDetails>
    {
    public:
        using FractionList = std::vector<std::shared_ptr<Heroes::Fraction>>;

        // One image per restricted-faction slot.
        std::vector<Engine::ObjectRef<Engine::UI::Image>> m_FractionImages;
        Engine::ObjectRef<Engine::UI::Text> m_MapNameText;
        Engine::ObjectRef<Engine::UI::Text> m_MapDescriptionText;
        Engine::ObjectRef<Engine::UI::Image> m_MapImage;
        Engine::ObjectRef<Engine::SceneObject> m_FactionRestrictions;

        Engine::SceneObject* FactionRestrictions() const { return m_FactionRestrictions.Get(); }

        // Shown exactly while a run exists, then filled with it.
        Engine::Task<> UpdateDetails(Adventure::IAdventureService& adventureService);
        Engine::Task<> SetInfo(const Map::MapDefinition* map, FractionList restrictedFractions);
        // The slots beyond the factions keep what they showed.
        void SetupRestrictedFractions(const FractionList& restrictedFractions);

        // The thumbnail's address being shown; "" before any.
        std::string ShownThumbnail() const;

    private:
        Engine::Transient<std::unique_ptr<Screens::AddressableImage>> m_AddressableImage;
    };
} // namespace Scripts::Runtime::AdventureScreens
