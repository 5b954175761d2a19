#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <utility>

namespace Engine
{
    // A designer data asset: an engine object that lives outside the scenes, loaded from
    // content/ or made in code, and shared by reference.
    //
    // Lifecycle: Awake once when the asset comes into being (loaded, created or copied),
    // OnEnable then and each time it is enabled again, OnDisable when it is disabled or
    // unloaded. Derive from DataAssetOf<T> (which supplies Clone through T's copy
    // constructor) rather than from DataAsset directly.
    class DataAsset : public Object
    {
    public:
        ~DataAsset() override = default;

        // A copy made by the copy constructor of the most derived class; no hooks run.
        virtual std::shared_ptr<DataAsset> Clone() const = 0;

        // A new asset of type T: Awake, then OnEnable.
        template <typename T, typename... Args> static std::shared_ptr<T> Create(Args&&... args)
        {
            auto asset = std::make_shared<T>(std::forward<Args>(args)...);
            asset->BringUp();
            return asset;
        }

        // A copy of an asset, brought up like a new one (the copy keeps the name).
        template <typename T> static std::shared_ptr<T> Instantiate(const T& original)
        {
            auto copy = std::static_pointer_cast<T>(original.Clone());
            copy->BringUp();
            return copy;
        }

        // Awake when it has not run yet, then OnEnable when the asset is not enabled.
        void BringUp();
        void Enable();
        void Disable();
        bool IsEnabled() const { return m_Enabled; }

    protected:
        DataAsset() = default;
        explicit DataAsset(std::string name) : Object(std::move(name)) {}
        DataAsset(const DataAsset& other) : Object(other) {}

        virtual void Awake() {}
        virtual void OnEnable() {}
        virtual void OnDisable() {}

    private:
        bool m_Awoken = false;
        bool m_Enabled = false;
    };

    template <typename T, typename Base = DataAsset> class DataAssetOf : public Base
    {
    public:
        std::shared_ptr<DataAsset> Clone() const override { return std::make_shared<T>(static_cast<const T&>(*this)); }

    protected:
        using Base::Base;
        DataAssetOf() = default;
        DataAssetOf(const DataAssetOf&) = default;
    };
} // namespace Engine
