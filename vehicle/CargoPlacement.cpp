/*
 * Builds ready-to-place job cargo out of pooled objects. Both functions follow the same path: find
 * the template, take an object under its pool key, check that it has the expected component, then
 * apply the record. An object that fails the check is released under the key it was taken with,
 * and the caller gets null.
 */
#include "vehicle/CargoPlacement.h"

#include "data/CargoHost.h"
#include "data/CargoProperties.h"
#include "platform/core/Prefab.h"
#include "platform/core/SceneObject.h"
#include "platform/log/Log.h"
#include "platform/render/MeshRenderer.h"
#include "scene/KeyedObjectPool.h"
#include "scene/Tag.h"
#include "vehicle/LightCargo.h"
#include "vehicle/Trailer.h"

namespace CargoPlacement {

Trailer* TakeTrailer(CargoHost& host, int32_t trailerType, const CargoProperties* record,
                     const platform::Vec3& position, const platform::Quat& rotation) {
    const platform::Prefab* prefab = host.GetTrailerPrefab(trailerType);
    if (!prefab) return nullptr;
    const std::string key = KeyedObjectPool::TrailerKey(trailerType);
    platform::SceneObject* object = host.CreateCacheObject(key, *prefab, position, rotation);
    Trailer* trailer = object ? object->GetComponent<Trailer>() : nullptr;
    if (!trailer) {
        platform::Log::Error("Cargo: trailer template '" + prefab->name + "' has no trailer");
        host.ReleaseCacheObject(key, object);
        return nullptr;
    }
    // Without a record the trailer is returned bare, with no load and no change of material.
    if (!record) return trailer;
    if (const platform::Prefab* loadPrefab = host.GetCargoPrefab(record)) {
        platform::SceneObject* load = host.CreateCacheObject(KeyedObjectPool::CargoKey(record->ID), *loadPrefab,
                                                             platform::Vec3(0), platform::Quat(1, 0, 0, 0));
        // A load that cannot be had is not a failure: the trailer is still returned, only empty.
        if (load) {
            // The pool key of the load is read back from its tag when it returns.
            Tag* tag = load->GetComponent<Tag>();
            // A load that already has a tag, for instance from an earlier use, keeps that one and
            // just gets the new id.
            if (!tag) tag = load->AddComponent<Tag>();
            tag->IntValue = record->ID;
            trailer->AttachCargo(load);
        }
    }
    // The record names both the material and the slot on the trailer's body; a record without a
    // material leaves the body as it is.
    if (record->TrailerMaterial)
        if (platform::MeshRenderer* body = trailer->Renderer.Get())
            body->SetMaterial(record->TrailerMaterial, record->TrailerMaterialSlot);
    return trailer;
}

LightCargo* TakeLightCargo(CargoHost& host, const CargoProperties* record, const platform::Vec3& position,
                           const platform::Quat& rotation) {
    const platform::Prefab* prefab = host.GetLightCargoPrefab();
    if (!prefab) return nullptr;
    platform::SceneObject* object =
        host.CreateCacheObject(KeyedObjectPool::kLightCargoKey, *prefab, position, rotation);
    LightCargo* cargo = object ? object->GetComponent<LightCargo>() : nullptr;
    if (!cargo) {
        platform::Log::Error("Cargo: the light cargo template has no light cargo");
        host.ReleaseCacheObject(KeyedObjectPool::kLightCargoKey, object);
        return nullptr;
    }
    // Here the slot comes from the cargo object, whereas a trailer takes it from the record.
    if (record && record->TrailerMaterial)
        if (platform::MeshRenderer* renderer = cargo->CargoRenderer.Get())
            renderer->SetMaterial(record->TrailerMaterial, cargo->MaterialSlot);
    return cargo;
}

}  // namespace CargoPlacement
