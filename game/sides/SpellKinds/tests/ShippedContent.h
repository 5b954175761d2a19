#pragma once

#include "engine/assets/Catalog.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/Cards/CardTypes.h"
#include "game/Cards/GameCardCatalogue.h"
#include "game/Configuration/CardServiceTypes.h"
#include "game/SpellKinds/SpellKindTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace SpellKindsTests
{
    // The shipped content over the current runtime's catalogue, with the card catalogue the
    // first scene keeps loaded (card names and ids are read from it). Forgets the registered
    // types and the catalogue when it goes.
    class ShippedContent
    {
    public:
        ShippedContent()
        {
            Scripts::Cards::RegisterCardTypes();
            Scripts::Runtime::Configuration::RegisterCardServiceTypes();
            Scripts::Runtime::Spells::RegisterSpellKindTypes();
            Engine::Catalog::Current().SetContentRoot(std::string(ZELVAN_SOURCE_DIR) + "/content");
            std::string error;
            m_Cards = Engine::Catalog::Current().LoadPinned("assets/GameCardCatalogue", &error);
            EXPECT_NE(m_Cards, nullptr) << error;
        }
        ~ShippedContent()
        {
            Scripts::Cards::GameCardCatalogue::ResetInstance();
            Engine::Reflect::TypeRegistry::Reset();
        }
        ShippedContent(const ShippedContent&) = delete;
        ShippedContent& operator=(const ShippedContent&) = delete;

        // The shipped spell of that name, of kind T (a test failure when it is not).
        template <typename T> std::shared_ptr<T> Spell(const std::string& name) const
        {
            std::string error;
            auto asset = Engine::Catalog::Current().LoadPinned("assets/spells/kinds/" + name, &error);
            EXPECT_NE(asset, nullptr) << name << ": " << error;
            auto spell = std::dynamic_pointer_cast<T>(asset);
            EXPECT_NE(spell, nullptr) << name << " is not of the expected kind";
            return spell;
        }

    private:
        std::shared_ptr<Engine::Object> m_Cards;
    };
} // namespace SpellKindsTests
