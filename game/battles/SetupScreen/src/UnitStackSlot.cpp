/*
 * Implements one row of a side's army list, which shows a stack and writes the typed count and
 * level back into it. SetUnit fills the widgets from the stack; the two setters parse their text
 * with ReadInteger and leave the stack alone when it gives nothing. The row shares the stack by
 * pointer, so an edit is seen by every holder of that stack.
 */
#include "game/SetupScreen/UnitStackSlot.h"

#include "engine/core/SceneObject.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Combat/IUnitTemplate.h"
#include "game/UnitCards/IZelvanUnitCardService.h"
#include "game/Units/UnitType.h"

#include <cctype>
#include <limits>
#include <memory>
#include <utility>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::UI::SetupScreen
{
    std::optional<int32_t> UnitStackSlot::ReadInteger(const std::string& text)
    {
        // The casts to unsigned char matter: isspace and isdigit are undefined for negative char
        // values.
        size_t at = 0;
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
            ++at;
        size_t end = text.size();
        while (end > at && std::isspace(static_cast<unsigned char>(text[end - 1])))
            --end;
        bool negative = false;
        // The increment steps past either sign, but only a minus sets the flag.
        if (at < end && (text[at] == '+' || text[at] == '-'))
            negative = text[at++] == '-';
        // Catches an empty text, blanks alone and a lone sign.
        if (at == end)
            return std::nullopt;
        int64_t value = 0;
        for (; at < end; ++at)
        {
            if (!std::isdigit(static_cast<unsigned char>(text[at])))
                return std::nullopt;
            value = value * 10 + (text[at] - '0');
            // The bound is 2147483648, one above the maximum, so that the digits of "-2147483648"
            // get through. Stopping here also keeps a long run of digits from overflowing the
            // 64-bit value.
            if (value > static_cast<int64_t>(std::numeric_limits<int32_t>::max()) + 1)
                return std::nullopt;
        }
        if (negative)
            value = -value;
        // An unsigned "2147483648" passes the loop and is turned away here, while its negative
        // fits.
        if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
            return std::nullopt;
        return static_cast<int32_t>(value);
    }

    void UnitStackSlot::SetUnit(std::shared_ptr<Scripts::Runtime::Units::CardUnitStack> stack)
    {
        // Null is accepted: it empties the icon, the label and both fields.
        unit = std::move(stack);
        const auto unitTemplate = unit != nullptr ? unit->UnitTemplate() : nullptr;
        if (Engine::UI::Image* icon = Icon.Get())
        {
            std::shared_ptr<Engine::Render::Sprite> picture =
                unitTemplate != nullptr && unitTemplate->UnitSkin() != nullptr ? unitTemplate->UnitSkin()->UnitSprite
                                                                               : nullptr;
            // A skin drawn in parts has no one sprite: the row shows the unit's icon, as the list does.
            if (picture == nullptr && unitTemplate != nullptr)
                picture = unitTemplate->Icon();
            icon->SetSprite(std::move(picture));
        }
        if (Engine::UI::Text* label = Label.Get())
            label->SetText(unitTemplate != nullptr ? unitTemplate->Label() : std::string());
        // Filled without notifying, so showing a value does not count as an edit.
        if (Engine::UI::TextInput* input = Input.Get())
            input->SetTextWithoutNotify(unit != nullptr ? std::to_string(unit->Count()) : std::string());
        if (Engine::UI::TextInput* level = LevelInput.Get())
            level->SetTextWithoutNotify(unitTemplate != nullptr ? std::to_string(unitTemplate->Level())
                                                                : std::string());
        if (Engine::UI::Image* typeImage = UnitType.Get())
        {
            // Created on the first call and reused by later ones.
            if (*m_TypeIcon == nullptr)
                *m_TypeIcon = std::make_unique<Scripts::Runtime::Screens::AddressableImage>(typeImage);
            if (unitTemplate != nullptr && unitTemplate->UnitType() != nullptr)
                (*m_TypeIcon)->Set(unitTemplate->UnitType()->IconReference).Forget();
        }
    }

    void UnitStackSlot::SetStackValue(const std::string& text)
    {
        const auto value = ReadInteger(text);
        if (!value.has_value() || unit == nullptr)
            return;
        unit->SetCount(*value);
    }

    void UnitStackSlot::SetLevelValue(const std::string& text)
    {
        const auto value = ReadInteger(text);
        if (!value.has_value() || unit == nullptr || unit->UnitTemplate() == nullptr)
            return;
        if (*value < 1)
        {
            LoggingConfiguration::GetLogger<UnitStackSlot>().Warning(
                "A unit level of {} is below 1; the level stays {}", *value, unit->UnitTemplate()->Level());
            return;
        }
        // An unchanged level keeps the present template object.
        if (UnitCards == nullptr || *value == unit->UnitTemplate()->Level())
            return;
        // A template of this row's own, so no other stack of the unit changes with it.
        auto levelled = UnitCards->CreateUnitTemplate(unit->UnitTemplate()->Id(), *value, 0);
        // When no template could be made, the stack stays on its old one.
        if (levelled == nullptr)
            return;
        unit->SetUnitTemplate(std::move(levelled));
    }

    void UnitStackSlot::DeleteClick()
    {
        OnDelete->Invoke(this);
    }

    UnitStackSlot* UnitStackSlot::Create(Engine::SceneObject* parent) const
    {
        return Engine::Instantiate(this, parent);
    }
} // namespace Scripts::UI::SetupScreen
