#pragma once

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

#include <concepts>
#include <cstdint>
#include <vector>

namespace Korvel::Framework::Components::Panels::PanelRows
{
    // The Id of a data object held by value or through a pointer.
    template <typename T> int32_t IdOf(const T& item)
    {
        if constexpr (requires { item->Id(); })
            return item->Id();
        else
            return item.Id();
    }

    inline void SetActive(Engine::SceneObject* object, bool active)
    {
        if (object->ActiveSelf() != active)
            object->SetActive(active);
    }

    // Parks every row whose Id is not wanted; the kept rows keep their order.
    template <typename TRow, typename Wanted>
    void ParkUnwanted(std::vector<TRow*>& instances, std::vector<TRow*>& parked, Wanted&& wanted)
    {
        std::vector<TRow*> kept;
        for (TRow* row : instances)
        {
            if (wanted(row->Id()))
            {
                kept.push_back(row);
                continue;
            }
            SetActive(row->Owner(), false);
            parked.push_back(row);
        }
        instances = std::move(kept);
    }

    template <typename TRow> TRow* FindById(const std::vector<TRow*>& instances, int32_t id)
    {
        for (TRow* row : instances)
            if (row->Id() == id)
                return row;
        return nullptr;
    }

    // One parked row drawn uniformly from the engine's seeded generator, or null.
    template <typename TRow> TRow* TakeRandom(std::vector<TRow*>& parked)
    {
        if (parked.empty())
            return nullptr;
        const auto at = static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(parked.size())));
        TRow* row = parked[at];
        parked.erase(parked.begin() + static_cast<std::ptrdiff_t>(at));
        return row;
    }
    // Brings the rows in line with count entries by Id: rows whose Id is no longer wanted
    // are parked; entry i updates the row already showing its Id, else a parked row drawn at
    // random (given the Id, updated, activated), else a new row (given the Id, set up).
    // Reused and new rows are listed after their update or set-up.
    template <typename TRow, typename IdAt, typename Wanted, typename Update, typename Make, typename Setup>
    void MatchIds(std::vector<TRow*>& instances, std::vector<TRow*>& parked, size_t count, IdAt&& idAt, Wanted&& wanted,
                  Update&& update, Make&& make, Setup&& setup)
    {
        ParkUnwanted(instances, parked, wanted);
        for (size_t i = 0; i < count; ++i)
        {
            const int index = static_cast<int>(i);
            const int32_t id = idAt(i);
            if (TRow* existing = FindById(instances, id))
            {
                update(existing, index);
                continue;
            }
            if (TRow* reused = TakeRandom(parked))
            {
                reused->SetId(id);
                update(reused, index);
                SetActive(reused->Owner(), true);
                instances.push_back(reused);
                continue;
            }
            TRow* made = make();
            made->SetId(id);
            setup(made, index);
            instances.push_back(made);
        }
    }

    // Parks every row on the stack (the back is the last parked), then shows exactly count
    // rows, last-parked-first, making new ones when the stack runs out. Each row is listed,
    // then arranged, then activated, then set up.
    template <typename TRow, typename Make, typename Arrange, typename Setup>
    void ShowCount(std::vector<TRow*>& instances, std::vector<TRow*>& parked, int count, Make&& make, Arrange&& arrange,
                   Setup&& setup)
    {
        for (TRow* row : instances)
        {
            SetActive(row->Owner(), false);
            parked.push_back(row);
        }
        instances.clear();
        for (int i = 0; i < count; ++i)
        {
            TRow* row = nullptr;
            if (!parked.empty())
            {
                row = parked.back();
                parked.pop_back();
            }
            else
            {
                row = make();
            }
            instances.push_back(row);
            arrange(row, i);
            SetActive(row->Owner(), true);
            setup(row, i);
        }
    }
} // namespace Korvel::Framework::Components::Panels::PanelRows
