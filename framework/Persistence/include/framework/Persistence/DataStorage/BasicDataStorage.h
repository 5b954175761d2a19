#pragma once

#include "framework/Persistence/DataStorage/IDataStorage.h"
#include "framework/Persistence/Errors.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "framework/Persistence/detail/Records.h"

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

// GCC 12 takes the frame of a coroutine template for a class of this header and warns
// (-Wsubobject-linkage) when it is instantiated with a type from an unnamed namespace.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wsubobject-linkage"
#endif

namespace Korvel::Framework::Persistence::DataStorage
{
    namespace detail
    {
        // A record made by its parameterless constructor.
        template <typename T> T NewRecord()
        {
            if constexpr (requires { typename T::element_type; } &&
                          std::is_same_v<T, std::shared_ptr<typename T::element_type>>)
                return std::make_shared<typename T::element_type>();
            else if constexpr (requires { typename T::value_type; } &&
                               std::is_same_v<T, std::optional<typename T::value_type>>)
                return T(std::in_place);
            else
                return T{};
        }
    } // namespace detail

    // A keyed holder of one record for a service that does not persist itself. It hands
    // out the record it holds, so a change to what a caller got is what the next save
    // writes. The storage must outlive its manager.
    template <typename T> class BasicDataStorage : public virtual IDataStorage<T>
    {
    public:
        explicit BasicDataStorage(std::string key) : m_Key(std::move(key)) {}

        std::string Key() const override { return m_Key; }

        // Once, before anything else.
        void RegisterToManager(IPersistenceManager& manager) override
        {
            m_PersistenceManager = &manager;
            manager.Register<T>(*this);
        }

        void Save() override { Manager().template Save<T>(*this); }
        void Load() override { Manager().template Load<T>(*this); }

        void OnLoadSuccessful(T data) override
        {
            m_Data = std::move(data);
            m_Loaded = true;
        }

        void OnLoadUnSuccessful() override
        {
            m_Data = CreateDefaultState();
            m_Loaded = true;
        }

        T OnSave() override { return m_Data; }

        bool TryLoadData(T& data) final
        {
            if (!m_Loaded)
                Load();
            data = m_Data;
            return m_Loaded;
        }

        Engine::Task<std::pair<bool, T>> TryLoadDataAsync() final { return RunTryLoadDataAsync(this); }

        void SaveData(T data) final
        {
            m_Data = std::move(data);
            Manager().template Save<T>(*this);
            m_Loaded = false;
        }

    protected:
        virtual T CreateDefaultState() { return detail::NewRecord<T>(); }

        IPersistenceManager& Manager()
        {
            if (m_PersistenceManager == nullptr)
                throw NullReferenceError("The data storage " + m_Key + " is used before RegisterToManager");
            return *m_PersistenceManager;
        }

        std::string m_Key;
        T m_Data{};
        IPersistenceManager* m_PersistenceManager = nullptr;
        bool m_Loaded = false;

    private:
        static Engine::Task<std::pair<bool, T>> RunTryLoadDataAsync(BasicDataStorage* self)
        {
            if (!self->m_Loaded)
                co_await self->Manager().template LoadAsync<T>(*self);
            co_return std::pair<bool, T>(self->m_Loaded, self->m_Data);
        }
    };
} // namespace Korvel::Framework::Persistence::DataStorage

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
