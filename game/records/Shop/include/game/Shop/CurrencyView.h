#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Currencies/CurrencyChange.h"

#include <string>

namespace Scripts::Runtime::Shop
{
    // A count widget: an icon and a text.
    class CurrencyView : public Engine::Behaviour<CurrencyView>
    {
    public:
        // The icon is the sprite at the reference's address; an empty or unknown one leaves the
        // icon as it is.
        void Setup(const Engine::AssetRef& iconReference, const std::string& text);
        // The change's value as a whole number with its currency's icon.
        void SetCurrency(const Korvel::Framework::Currencies::CurrencyChange& change);

        const std::string& IconKey() const { return m_IconKey; }

        Engine::ObjectRef<Engine::UI::Image> Icon;
        Engine::ObjectRef<Engine::UI::Text> Text;

    private:
        std::string m_IconKey;
    };
} // namespace Scripts::Runtime::Shop

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::CurrencyView>()
{
    using T = Scripts::Runtime::Shop::CurrencyView;
    return Record<T>("CurrencyView").Field("Icon", &T::Icon).Field("Text", &T::Text);
}
