#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/Describe.h"
#include "game/Cards/GameCardPayload.h"
#include "game/Runtime/PayloadCatalogue.h"
#include "game/Runtime/PayloadCatalogueHolder.h"

namespace Scripts::Cards
{
    // The payloads of every card of every kind, by payload key; a lookup asks for the payload
    // class it wants, and a payload of another class counts as none.
    class GameCardCatalogue : public Scripts::Runtime::PayloadCatalogue<GameCardCatalogue, GameCardPayload>
    {
    };

    // Keeps the card catalogue loaded from the first scene on.
    class GameCardCatalogueHolder
        : public Engine::Behaviour<GameCardCatalogueHolder,
                                   Scripts::Runtime::PayloadCatalogueHolder<GameCardCatalogue, GameCardPayload>>
    {
    };
} // namespace Scripts::Cards

template <> constexpr auto Engine::Reflect::Describe<Scripts::Cards::GameCardCatalogue>()
{
    using T = Scripts::Cards::GameCardCatalogue;
    return Record<T>("GameCardCatalogue")
        .Base<Scripts::Runtime::PayloadCatalogue<T, Scripts::Cards::GameCardPayload>>();
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Cards::GameCardCatalogueHolder>()
{
    using T = Scripts::Cards::GameCardCatalogueHolder;
    return Record<T>("GameCardCatalogueHolder").Field("Catalogue", &T::Catalogue);
}
