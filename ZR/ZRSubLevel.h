#pragma once
#include <optional>
#include <string>

#include "platform/json/Json.h"
#include "platform/math/Math.h"

// A map grafted onto the main map: its cell (nx, ny) lands on main-map cell
// (nx + attach.x - anchor.x, ny + attach.y - anchor.y).
class ZRSubLevel {
public:
    std::optional<std::string> Name;  // the sub-map's file name with its extension; absent when not a text
    glm::dvec2 AttachLocation{0, 0};  // grid position in the main map
    glm::dvec2 AnchorLocation{0, 0};  // grid position in the sub-map that lands on AttachLocation
    bool LoadCells = false;
    bool LoadAssets = false;

    ZRSubLevel() = default;
    explicit ZRSubLevel(const platform::JsonValue& object);

    // Map-editor display state, without meaning in the game.
    bool AttachFoldout() const { return _attachFoldout; }
    bool AnchorFoldout() const { return _anchorFoldout; }
    bool Foldout() const { return _foldout; }

    // The main-map key of a sub-map key, and back; nullopt for a key that is not "x_y".
    std::optional<std::string> GetKey(const std::string& key) const;
    std::optional<std::string> GetReverseKey(const std::string& key) const;

    // The resource that holds the sub-map: Name up to its last ".".
    std::optional<std::string> ResourceName() const;

    platform::JsonValue Data() const;

private:
    std::optional<std::string> Shift(const std::string& key, int sign) const;

    bool _attachFoldout = false;
    bool _anchorFoldout = false;
    bool _foldout = false;
};
