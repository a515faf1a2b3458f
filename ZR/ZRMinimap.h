#pragma once
#include <climits>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ZR/ZRMinimapReadiness.h"
#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Math.h"
#include "platform/render/Color.h"

class ZRManager;
class ZRMinimapCache;
namespace platform {
class Camera;
class Light;
class SceneObject;
class Texture;
class UiPanel;
class UiRawImage;
}  // namespace platform

// One texture of the minimap: 8 x 8 cells with the default sizes.
struct ZRMinimapTextureData {
    std::shared_ptr<platform::Texture> tex;  // none unless built now or shown now
    bool cache = false;                      // a current file exists
    std::filesystem::path path;
    int32_t tx = 0, ty = 0;
    // The file could not be written: the texture stays in memory for the whole drive.
    bool inMemory = false;
};

// One tile of the minimap's panel, showing one texture.
struct ZRMinimapCellData {
    platform::Ref<platform::SceneObject> MinimapCell;
    platform::Vec3 BasePos{0};
    platform::Ref<platform::UiRawImage> UITex;
    std::shared_ptr<ZRMinimapTextureData> TextureData;
    int32_t TexX = 0, TexY = 0;
};

// A top-down map of the whole map file. When the driving scene starts it draws every map cell
// from above into square textures (MapTexSize pixels, Size pixels a cell) and keeps them as
// PNG files in the data folder (ZRMinimapCache), so later starts of the same map version draw
// nothing. The world reports ready only once the textures are built. Then one UI tile per
// texture sits under MinimapParent in MinimapPanel; while the minimap is shown, the tiles move
// and turn with the truck so that it stays in the middle of the panel, and a tile's texture is
// read from its file only while the tile can be seen in the panel.
//
// The cells are drawn render-only (they start no gameplay), several a frame within a time
// budget and texture by texture, so the player waits as little as the machine allows before the
// truck arrives.
class ZRMinimap : public platform::Component, public ZRMinimapReadiness {
public:
    // How long a frame of the first-start drawing may take: the frames between show only the
    // loading world, so they are few (20 a second).
    static constexpr double kFrameBudgetSeconds = 0.05;
    static constexpr float kCellMetres = 108;

    int32_t Size = 64;         // pixels a cell
    int32_t MapTexSize = 512;  // pixels a texture side
    platform::Prefab MinimapCellPrefab;  // a tile: a raw image MapTexSize square, pivot bottom-left
    platform::Ref<platform::Light> SunLight;
    platform::Ref<platform::UiPanel> MinimapPanel;
    platform::Ref<platform::SceneObject> MinimapParent;
    platform::Ref<platform::SceneObject> MinimapArrow;
    // The background of a texture before its cells are drawn.
    platform::Rgba8 BackColor{114, 145, 105, 255};

    ZRMinimap();
    ~ZRMinimap() override;
    static ZRMinimap* Instance() { return _instance.Get(); }

    // The camera that draws the cells: straight down, one cell across its view, into a target
    // MapTexSize pixels square that holds the texture being built.
    void SetCamera(platform::Camera* camera);
    bool IsReady() const override { return _done; }
    void Show(bool show);
    void ShowArrow(bool show);
    bool IsVisible() const;
    void ChangeParents(platform::UiPanel* panel, platform::SceneObject* parent);
    // Puts element on the tile of cell (cellx, celly), offsetx and offsety metres from the
    // cell's centre.
    void AddMinimapElement(int32_t cellx, int32_t celly, int32_t offsetx, int32_t offsety, platform::SceneObject* element);
    // Draws the cell under the camera into block (x, y) of the texture being built; the camera's
    // target holds the texture's picture until all its cells are drawn and it is read back once.
    void RenderMapCell(platform::Texture& texture, int32_t x, int32_t y);

    // Where map cell (x, y) goes: its texture (tx, ty) and its block in it (column from the
    // left, row from the bottom). Grid x grows to the left of the picture, grid y upwards.
    struct Place {
        int32_t tx, ty, column, row;
    };
    Place PlaceOf(int32_t x, int32_t y) const;

    // What the first start did and what the drive holds, for tests and measurements.
    int RenderedCells() const { return _rendered; }
    const std::vector<ZRMinimapCellData>& Tiles() const { return _minimapCells; }
    int LoadedTextures() const;
    const ZRMinimapCache* Cache() const { return _cache.get(); }

    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void FindBounds();
    platform::Routine CreateTextures();
    std::shared_ptr<ZRMinimapTextureData> TextureRecord(int32_t tx, int32_t ty, bool canDraw);
    void ClearPicture();
    void ReadTexture(ZRMinimapTextureData& record);
    void BuildTiles();
    void Finish();
    void FollowTruck();
    bool TileVisible(const ZRMinimapCellData& tile) const;
    void LoadTile(ZRMinimapCellData& tile, bool visible);
    void KeepLighting();
    void RestoreLighting();

    static inline platform::Ref<ZRMinimap> _instance;

    platform::Ref<platform::Camera> _cam;
    bool _done = false;
    bool _start = true;
    platform::Ref<ZRManager> _zr;
    std::vector<std::string> _keys;
    std::map<std::string, std::shared_ptr<ZRMinimapTextureData>> _txs;
    int32_t _minx = INT32_MAX, _maxx = INT32_MIN, _miny = INT32_MAX, _maxy = INT32_MIN;
    int32_t _cntpertex = 8;
    std::vector<ZRMinimapCellData> _minimapCells;
    std::unique_ptr<ZRMinimapCache> _cache;
    bool _fog = false;
    platform::Color _sunColor;
    platform::Color _ambientColor;
    bool _keptLighting = false;
    int _rendered = 0;
};
