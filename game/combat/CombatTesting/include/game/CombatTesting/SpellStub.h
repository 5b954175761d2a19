#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "game/Spells/ISpell.h"
#include "game/Spells/SpellType.h"

#include <cstdint>

namespace Scripts::Testing
{
    // A spell known only by its id and kind, with no definition behind it; casting it does nothing.
    class SpellStub final : public Scripts::Runtime::Spells::ISpell
    {
        using SpellKind = Scripts::Runtime::Spells::SpellType;

    public:
        explicit SpellStub(int32_t id, SpellKind kind = SpellKind::Attack) : m_Id(id), m_Kind(kind) {}

        int32_t Id() const override { return m_Id; }
        const Scripts::Runtime::Spells::HeroSpell* Definition() const override { return nullptr; }
        SpellKind SpellType() const override { return m_Kind; }
        Engine::Task<void> CastAsync(const Scripts::Runtime::Spells::SpellContext&, Engine::CancellationToken,
                                     bool) override
        {
            co_return;
        }

    private:
        int32_t m_Id;
        SpellKind m_Kind;
    };
} // namespace Scripts::Testing
