#pragma once

// The minimap as the world manager sees it: whether its tiles are built. While a minimap is
// registered the world reports ready only once it is; with none the world is ready at once
// and places its own spawn point.
class ZRMinimapReadiness {
public:
    virtual ~ZRMinimapReadiness() = default;
    virtual bool IsReady() const = 0;

    static ZRMinimapReadiness* Current() { return _current; }
    static void Register(ZRMinimapReadiness* minimap) { _current = minimap; }
    static void Unregister(ZRMinimapReadiness* minimap) {
        if (_current == minimap) _current = nullptr;
    }

private:
    static inline ZRMinimapReadiness* _current = nullptr;
};
