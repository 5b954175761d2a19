/*
 * Fills one calendar card from an event's setting: name, description, icon, shop currencies and
 * the movement restriction panel. Each widget reference is optional and skipped when unset. The
 * icon is found by following the game definition to a catalog asset and from there to a linked
 * image, and a gap anywhere on that path hides the icon.
 */
#include "game/TimedEvents/Visuals/CalendarItemView.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/SpriteAsset.h"
#include "game/TimedEvents/GameModes/GameModeDefinition.h"
#include "game/TimedEvents/TimedEventSettings.h"
#include "game/TimedEvents/Visuals/IconLink.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::TimedEvents
{
    namespace
    {
        // The sprite the event's graphic template names through its icon link.
        std::shared_ptr<Engine::Render::Sprite> LinkedIcon(const TimedEventSetting& setting)
        {
            // The setting may load the definition here, so this lookup can cost more than a plain
            // read.
            const GameModes::GameModeDefinition* definition = setting.GetOrLoadGameDefinition();
            if (definition == nullptr)
                return nullptr;
            // The catalog is asked to load only a key that it contains; an empty or unknown key
            // ends as no icon.
            const std::string& key = definition->EventGraphicPrefab.Key();
            if (key.empty() || !Engine::Catalog::Current().Contains(key))
                return nullptr;
            // An asset that is not a scene object casts to null, and each following step passes
            // that null on. The graphic is only read for its link, not placed in a scene.
            auto graphic = std::dynamic_pointer_cast<Engine::SceneObject>(Engine::Catalog::Current().LoadPinned(key));
            const IconLink* link = graphic != nullptr ? graphic->GetComponent<IconLink>() : nullptr;
            const Engine::UI::Image* icon = link != nullptr ? link->Icon.Get() : nullptr;
            return icon != nullptr ? icon->GetSprite() : nullptr;
        }
    } // namespace

    void CalendarItemView::SetEvent(const TimedEventSetting& setting)
    {
        if (Engine::UI::Text* name = Name.Get())
            name->SetText(setting.EventName());
        if (Engine::UI::Text* description = Description.Get())
            description->SetText(setting.EventDescription());
        if (Engine::UI::Image* icon = Icon.Get())
        {
            icon->SetSprite(LinkedIcon(setting));
            // No blank box for an event without an icon.
            icon->Owner()->SetActive(icon->GetSprite() != nullptr);
        }
        // Stays false when the currency panel is unset, so the label is hidden then as well.
        bool hasCurrency = false;
        if (auto* currencies = EventCurrency.Get())
        {
            std::vector<Korvel::Framework::Components::Panels::GenericImagePanel::SpritePtr> icons;
            hasCurrency = !setting.ShopSettings.empty();
            if (hasCurrency)
                for (const TimedEventShopSetting& shop : setting.ShopSettings)
                {
                    const auto* currency = shop.EventCurrency.Get();
                    const Engine::SpriteAsset* sprite = currency != nullptr ? currency->Icon.Get() : nullptr;
                    // A shop without a currency or icon still adds a null entry, which keeps one
                    // entry per shop: three shops with the second lacking an icon give sprite,
                    // null, sprite.
                    icons.push_back(sprite != nullptr ? sprite->Sprite() : nullptr);
                }
            currencies->Create(icons);
        }
        // The restriction outranks the currencies: with two shops and restricted movement the
        // label is off and the restricted panel is on.
        if (Engine::SceneObject* label = EventCurrencyLabel.Get())
            label->SetActive(hasCurrency && !setting.IsMovementRestricted);
        if (Engine::SceneObject* restricted = MovementRestrictedPanel.Get())
            restricted->SetActive(setting.IsMovementRestricted);
    }
} // namespace Scripts::Runtime::TimedEvents
