/*
 * Fills the map block of a popup from the adventure service. UpdateDetails hides the whole block
 * when no adventure is initialized, and otherwise passes the map and the restricted fractions to
 * SetInfo. SetInfo writes the texts, starts loading the thumbnail and hands the fractions to
 * SetupRestrictedFractions.
 */
#include "game/AdventureScreens/AdventureMapDetails.h"

#include "game/Adventure/IAdventureService.h"
#include "game/Heroes/Fraction.h"
#include "game/Settings/MapDefinition.h"

#include <algorithm>
#include <utility>

namespace Scripts::Runtime::AdventureScreens
{
    Engine::Task<> AdventureMapDetails::UpdateDetails(Adventure::IAdventureService& adventureService)
    {
        const bool initialized = adventureService.IsAdventureInitialized();
        Owner()->SetActive(initialized);
        if (!initialized)
            co_return;
        const auto map = adventureService.GetAdventureMap();
        auto shown = SetInfo(map, adventureService.GetRestrictedFractions());
        co_await shown;
    }

    // The list is taken by value, so the coroutine frame holds its own copy. Without a map the
    // texts and the thumbnail stay as they were, but the restrictions are still updated.
    Engine::Task<> AdventureMapDetails::SetInfo(const Map::MapDefinition* map, FractionList restrictedFractions)
    {
        if (map != nullptr)
        {
            if (Engine::UI::Text* name = m_MapNameText.Get())
                name->SetText(map->DisplayName());
            if (Engine::UI::Text* description = m_MapDescriptionText.Get())
                description->SetText(map->DescriptionLocalization.GetTranslation());
            if (Engine::UI::Image* image = m_MapImage.Get())
            {
                // One thumbnail at a time: the one shown before is given back first.
                if (*m_AddressableImage)
                    (*m_AddressableImage)->Release();
                *m_AddressableImage = std::make_unique<Screens::AddressableImage>(image);
                (*m_AddressableImage)->Set(map->MapThumbnailAssetReference).Forget();
            }
        }
        SetupRestrictedFractions(restrictedFractions);
        co_return;
    }

    void AdventureMapDetails::SetupRestrictedFractions(const FractionList& restrictedFractions)
    {
        // The smaller of the two sizes keeps the index valid in both lists: five fractions and
        // three slots fill three slots.
        for (size_t i = 0; i < std::min(restrictedFractions.size(), m_FractionImages.size()); ++i)
            if (Engine::UI::Image* image = m_FractionImages[i].Get())
            {
                std::shared_ptr<Engine::Render::Sprite> icon =
                    restrictedFractions[i] != nullptr ? restrictedFractions[i]->Icon() : nullptr;
                // A slot is hidden until it holds an icon: an image without one would draw a plain box.
                image->Owner()->SetActive(icon != nullptr);
                // The move comes last because it may leave icon empty, and the check above would
                // then hide the slot.
                image->SetSprite(std::move(icon));
            }
    }

    std::string AdventureMapDetails::ShownThumbnail() const
    {
        return *m_AddressableImage ? (*m_AddressableImage)->ShownKey() : std::string();
    }
} // namespace Scripts::Runtime::AdventureScreens
