/*
 * Draws the map's cells into square textures, caches these as pictures and shows them as tiles
 * that move and turn with the truck. The first frame collects the cells and starts a routine that
 * makes each one live, draws it from above and gives it back. BuildTiles then makes the tiles, and
 * Finish ends the start-up by undoing the temporary lighting and render-only mode and hiding the
 * minimap. After that FollowTruck shifts the tiles and keeps in memory only the pictures in view,
 * apart from those the cache couldn't take.
 */
#include "ZR/ZRMinimap.h"

#include <algorithm>
#include <chrono>

#include "ZR/ZRCell.h"
#include "ZR/ZRCellKey.h"
#include "ZR/ZRDirection.h"
#include "ZR/ZRManager.h"
#include "ZR/ZRMapResources.h"
#include "ZR/ZRMinimapCache.h"
#include "ZR/ZRPlayer.h"
#include "platform/core/SceneObject.h"
#include "platform/files/DataFolder.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiRawImage.h"

using platform::Log;
using platform::SceneObject;
using platform::Vec3;

namespace {

// Whole-number division and remainder rounding towards minus infinity, as the grid needs
// (cells left of the bounds never occur, but a shifted origin must not break the formulas).
int32_t FloorDiv(int32_t a, int32_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
// Stays within 0 to b - 1 for a positive b: for a = -1 and b = 8 the quotient is -1 and the
// remainder 7, where plain C++ gives 0 and -1.
int32_t FloorMod(int32_t a, int32_t b) { return a - FloorDiv(a, b) * b; }

// The rectangle of four corners, as min and max.
std::pair<platform::Vec2, platform::Vec2> Extent(const std::array<platform::Vec2, 4>& corners) {
    platform::Vec2 lo = corners[0], hi = corners[0];
    for (const auto& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    return {lo, hi};
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Lifecycle

ZRMinimap::ZRMinimap() = default;
ZRMinimap::~ZRMinimap() = default;

void ZRMinimap::OnCreated() {
    _instance = this;
    ZRMinimapReadiness::Register(this);
}

void ZRMinimap::OnDestroyed() {
    ZRMinimapReadiness::Unregister(this);
    // A newer minimap that has already taken over _instance keeps it.
    if (_instance.Get() == this || !_instance) _instance.Reset();
    // Destruction can come in the middle of CreateTextures, before Finish has put the lighting and
    // the manager's mode back.
    RestoreLighting();
    if (ZRManager* zr = _zr.Get()) zr->SetRenderOnly(false);
}

void ZRMinimap::SetCamera(platform::Camera* camera) { _cam = camera; }

void ZRMinimap::OnStarted() {
    // Cells along one texture edge, for example 1024 / 128 = 8. At least 1, because PlaceOf
    // divides by it. BuildTiles spaces the tiles by MapTexSize, so they join without gaps only
    // when that is a whole multiple of Size.
    _cntpertex = Size > 0 ? std::max(1, MapTexSize / Size) : 1;
}

void ZRMinimap::OnFrame() {
    if (_start) {
        _start = false;
        _zr = ZRManager::Instance();
        ZRManager* zr = _zr.Get();
        if (!zr || zr->Cells().Empty() || Size <= 0 || MapTexSize < Size) {
            if (zr && zr->Cells().Empty()) Log::Info("ZRMinimap: the map has no cells");
            Finish();
            return;
        }
        FindBounds();
        // Without pixels to read there is nothing to draw and nothing to show: the data folder
        // is left alone.
        platform::Renderer* renderer = platform::Renderer::Current();
        if (!renderer || !renderer->HasPixels() || !_cam) {
            // The tiles without pictures, at once.
            for (const std::string& key : _keys) {
                int32_t x = 0, y = 0;
                ZRParseCellKey(key, x, y);
                const Place place = PlaceOf(x, y);
                // _cache isn't created on this path, so the record has no picture and LoadTile
                // leaves its image off; the tile can still carry elements from AddMinimapElement.
                TextureRecord(place.tx, place.ty, false);
            }
            BuildTiles();
            Finish();
            return;
        }
        std::string mapName = ZRMapResources::NameFromPath(zr->SavePath);
        std::transform(mapName.begin(), mapName.end(), mapName.begin(), [](unsigned char c) { return std::tolower(c); });
        _cache = std::make_unique<ZRMinimapCache>(platform::DataFolder::Root(), mapName, zr->LevelVersion(), MapTexSize);
        StartRoutine(CreateTextures());
        return;
    }
    if (_done) FollowTruck();
}

void ZRMinimap::FindBounds() {
    ZRManager* zr = _zr.Get();
    for (const ZRCellTable::Entry& e : zr->Cells().Entries()) {
        int32_t x = 0, y = 0;
        if (!ZRParseCellKey(e.key, x, y)) continue;
        _minx = std::min(_minx, x);
        _maxx = std::max(_maxx, x);
        _miny = std::min(_miny, y);
        _maxy = std::max(_maxy, y);
        _keys.push_back(e.key);
    }
    // The spans are taken in 64 bits, as the difference of two int32_t bounds can overflow. They
    // are one less than the cell count: x from 3 to 7 logs 4 for five columns.
    Log::Info("Map size: " + std::to_string(int64_t(_maxx) - _minx) + " x " + std::to_string(int64_t(_maxy) - _miny) +
              ", min=(" + std::to_string(_minx) + ", " + std::to_string(_miny) + "), max=(" + std::to_string(_maxx) +
              ", " + std::to_string(_maxy) + ")");
}

// ---------------------------------------------------------------------------------------------
// The first start: the textures

void ZRMinimap::KeepLighting() {
    platform::Renderer* renderer = platform::Renderer::Current();
    // A second call must not store the replaced lighting as if it were the scene's.
    if (!renderer || _keptLighting) return;
    platform::RenderSettings& look = renderer->Settings();
    _fog = look.fog;
    _ambientColor = look.ambient;
    if (platform::Light* sun = SunLight.Get()) _sunColor = sun->GetColor();
    _keptLighting = true;
    // The same light whatever the scene's, so cached pictures fit any later drive.
    look.fog = false;
    look.ambient = platform::Color(0.5f, 0.5f, 0.5f, 1);
    if (platform::Light* sun = SunLight.Get()) sun->SetColor(platform::Color::White());
}

void ZRMinimap::RestoreLighting() {
    platform::Renderer* renderer = platform::Renderer::Current();
    if (!renderer || !_keptLighting) return;
    _keptLighting = false;
    renderer->Settings().fog = _fog;
    renderer->Settings().ambient = _ambientColor;
    if (platform::Light* sun = SunLight.Get()) sun->SetColor(_sunColor);
}

std::shared_ptr<ZRMinimapTextureData> ZRMinimap::TextureRecord(int32_t tx, int32_t ty, bool canDraw) {
    std::string key = std::to_string(tx) + "_" + std::to_string(ty);
    // operator[] adds an empty pointer for a new key, and the reference fills it in place. The
    // cells of one texture thus share a record, and the first of them to ask settles whether its
    // picture is cached.
    std::shared_ptr<ZRMinimapTextureData>& record = _txs[key];
    if (record) return record;
    record = std::make_shared<ZRMinimapTextureData>();
    record->tx = tx;
    record->ty = ty;
    record->path = _cache ? _cache->PathFor(tx, ty) : std::filesystem::path();
    record->cache = _cache && _cache->Has(tx, ty);
    if (!record->cache && canDraw) {
        record->tex = platform::Texture::Create(MapTexSize, MapTexSize, platform::TextureFormat::RGB8);
        record->tex->Fill(BackColor);
    }
    return record;
}

// Runs as a coroutine over several frames. The camera's target holds one texture at a time, so all
// cells of a texture must be drawn in a row before its pixels are read back.
platform::Routine ZRMinimap::CreateTextures() {
    using Clock = std::chrono::steady_clock;
    KeepLighting();
    if (ZRManager* zr = _zr.Get()) zr->SetRenderOnly(true);
    // Texture by texture, so that each is read back from the GPU once.
    std::vector<std::pair<Place, std::string>> order;
    for (std::string& key : _keys) {
        int32_t x = 0, y = 0;
        ZRParseCellKey(key, x, y);
        order.emplace_back(PlaceOf(x, y), std::move(key));
    }
    _keys.clear();
    // Descending, because the loop takes keys from the back: textures (0,0), (0,1), (1,0) are
    // stored as (1,0), (0,1), (0,0) and drawn starting with (0,0).
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        return a.first.tx != b.first.tx ? a.first.tx > b.first.tx : a.first.ty > b.first.ty;
    });
    for (auto& entry : order) _keys.push_back(std::move(entry.second));

    co_await platform::EndOfFrame{};
    const Clock::time_point began = Clock::now();
    Clock::time_point batch = began;
    std::shared_ptr<ZRMinimapTextureData> drawing;  // the texture the camera's target holds
    while (!_keys.empty()) {
        ZRManager* zr = _zr.Get();
        if (!zr || !_cam) break;
        std::string key = std::move(_keys.back());
        _keys.pop_back();
        int32_t x = 0, y = 0;
        ZRParseCellKey(key, x, y);
        const Place place = PlaceOf(x, y);
        auto record = TextureRecord(place.tx, place.ty, true);
        if (record->cache) continue;

        // Checked between cells, so after each wait at least one cell is handled however slow it
        // is. Cells of cached textures were passed over above and never cost a wait.
        if (std::chrono::duration<double>(Clock::now() - batch).count() > kFrameBudgetSeconds) {
            co_await platform::EndOfFrame{};
            batch = Clock::now();
            zr = _zr.Get();
            if (!zr || !_cam) break;
        }
        if (record != drawing) {
            // The finished picture has to be copied out before ClearPicture wipes the target. The
            // last texture has no successor to trigger this, hence the read after the loop.
            if (drawing) ReadTexture(*drawing);
            drawing = record;
            ClearPicture();
        }
        const ZRCellData* cellData = zr->Cells().Find(key);
        // The key comes from the table, so the cell is built from its record; the lane count -1
        // and the side would matter only for a made-up cell.
        ZRCell* cell = zr->GetCell(x, y, cellData ? cellData->altitude : 0, -1, ZREast, nullptr);
        if (!cell) continue;
        _cam->GetTransform().SetPosition(cell->Transf().Position() + Vec3(0, 100, 0));
        RenderMapCell(*record->tex, place.column, place.row);
        zr->ReleaseCell(cell);
        ++_rendered;
    }
    if (drawing) ReadTexture(*drawing);
    BuildTiles();
    Log::Info("ZRMinimap: " + std::to_string(_rendered) + " cells drawn, " + std::to_string(_minimapCells.size()) +
              " textures, in " + std::to_string(std::chrono::duration<double>(Clock::now() - began).count()) + " s");
    Finish();
}

// Columns count down from the largest x, rows up from the smallest y. With _maxx = 10, _miny = 2
// and 8 cells per edge, cell (1, 12) is 9 across and 10 up: texture (1, 1), column 1, row 2.
ZRMinimap::Place ZRMinimap::PlaceOf(int32_t x, int32_t y) const {
    int32_t across = _maxx - x, up = y - _miny;
    return {FloorDiv(across, _cntpertex), FloorDiv(up, _cntpertex), FloorMod(across, _cntpertex), FloorMod(up, _cntpertex)};
}

void ZRMinimap::ClearPicture() {
    platform::Renderer* renderer = platform::Renderer::Current();
    platform::Camera* camera = _cam.Get();
    if (!renderer || !camera) return;
    // The background where the map has no cell: a pass that sees nothing.
    uint32_t mask = camera->CullingMask();
    // With no layer selected the pass draws only the camera's background, here over the full
    // target. The viewport isn't put back, since RenderMapCell sets its own each time.
    camera->SetCullingMask(0);
    camera->SetViewport(platform::Vec4(0, 0, 1, 1));
    renderer->RenderCamera(*camera);
    camera->SetCullingMask(mask);
}

void ZRMinimap::RenderMapCell(platform::Texture& /*texture*/, int32_t x, int32_t y) {
    Log::Info("RenderMapCell: " + std::to_string(x) + ", " + std::to_string(y));
    platform::Renderer* renderer = platform::Renderer::Current();
    platform::Camera* camera = _cam.Get();
    if (!renderer || !camera || !camera->TargetTexture()) return;
    const float side = static_cast<float>(camera->TargetTexture()->Width());
    const float block = static_cast<float>(Size) / side;
    // The viewport is in fractions of the target: with Size 128 and a width of 1024 a block is
    // 0.125, so column 3, row 2 starts at (0.375, 0.25).
    camera->SetViewport(platform::Vec4(x * block, y * block, block, block));
    renderer->RenderCamera(*camera);
}

void ZRMinimap::ReadTexture(ZRMinimapTextureData& record) {
    platform::Renderer* renderer = platform::Renderer::Current();
    platform::Camera* camera = _cam.Get();
    const platform::Texture* target = camera ? camera->TargetTexture().get() : nullptr;
    if (!renderer || !target || !record.tex) return;
    renderer->CopyPixels(target, 0, 0, MapTexSize, MapTexSize, *record.tex, 0, 0);
}

void ZRMinimap::BuildTiles() {
    SceneObject* parent = MinimapParent.Get();
    for (auto& [key, record] : _txs) {
        if (!record->cache && record->tex) {
            // Once written, the picture leaves memory and LoadTile reads it again when needed; a
            // failed write keeps the only copy. This comes before the test for parent and prefab,
            // so pictures are cached even where no tiles can be made.
            if (_cache && _cache->Write(record->tx, record->ty, record->tex->EncodePng())) {
                record->cache = true;
                record->tex.reset();
            } else {
                record->inMemory = true;
            }
        }
        if (!parent || !MinimapCellPrefab.build) continue;
        SceneObject* tile = platform::Instantiate(MinimapCellPrefab, *parent);
        // Half a cell is taken off to centre the truck's cell on the parent's origin. With
        // MapTexSize 1024, Size 128 and _maxx = 10, tx = 1 gives 1024 - 1280 - 64 = -320. For a
        // truck at x = 1 FollowTruck adds 128, giving -192, and that cell's centre lies 192 into
        // the tile, so at 0.
        Vec3 base(static_cast<float>(MapTexSize * record->tx - _maxx * Size - Size / 2),
                  static_cast<float>(_miny * Size + MapTexSize * record->ty - Size / 2), 0);
        tile->GetTransform().SetLocalPosition(base);
        tile->GetTransform().SetLocalScale(Vec3(1));
        ZRMinimapCellData data;
        data.MinimapCell = tile;
        data.BasePos = base;
        data.UITex = tile->GetComponentInChildren<platform::UiRawImage>(true);
        data.TextureData = record;
        data.TexX = record->tx;
        data.TexY = record->ty;
        if (platform::UiRawImage* image = data.UITex.Get()) image->SetEnabled(false);
        _minimapCells.push_back(std::move(data));
    }
}

void ZRMinimap::Finish() {
    // The tiles share ownership of their records, so emptying the table frees only records without
    // a tile.
    _txs.clear();
    _keys.clear();
    RestoreLighting();
    if (ZRManager* zr = _zr.Get()) zr->SetRenderOnly(false);
    if (platform::Camera* camera = _cam.Get()) camera->SetEnabled(false);
    _done = true;
    Show(false);
}

// ---------------------------------------------------------------------------------------------
// Shown: the tiles follow the truck

void ZRMinimap::Show(bool show) {
    SetEnabled(show);
    if (platform::UiPanel* panel = MinimapPanel.Get()) panel->Object()->SetActive(show);
    ShowArrow(show);
}

void ZRMinimap::ShowArrow(bool show) {
    if (SceneObject* arrow = MinimapArrow.Get()) arrow->SetActive(show);
}

bool ZRMinimap::IsVisible() const {
    platform::UiPanel* panel = MinimapPanel.Get();
    return panel && panel->Object()->ActiveSelf();
}

void ZRMinimap::ChangeParents(platform::UiPanel* panel, SceneObject* parent) {
    // FollowTruck turns the parent with the truck; the one left behind goes back to no rotation.
    if (SceneObject* old = MinimapParent.Get()) old->GetTransform().SetLocalRotation(platform::Quat(1, 0, 0, 0));
    MinimapPanel = panel;
    MinimapParent = parent;
    if (!parent) return;
    for (ZRMinimapCellData& tile : _minimapCells)
        if (SceneObject* o = tile.MinimapCell.Get()) o->SetParent(parent, false);
}

void ZRMinimap::AddMinimapElement(int32_t cellx, int32_t celly, int32_t offsetx, int32_t offsety, SceneObject* element) {
    if (!element || _minimapCells.empty()) return;
    const Place place = PlaceOf(cellx, celly);
    for (ZRMinimapCellData& tile : _minimapCells) {
        SceneObject* o = tile.MinimapCell.Get();
        if (!o || tile.TexX != place.tx || tile.TexY != place.ty) continue;
        element->SetParent(o, false);
        element->GetTransform().SetLocalScale(Vec3(1));
        // The offsets count from the cell's centre, x mirrored as in PlaceOf. Multiplying first
        // limits the rounding: with Size 128 and both offsets 27, x is 128 * 27 / 108 = 32 and y
        // is 128 * 81 / 108 = 96, before column and row are added.
        int32_t px = Size * (54 - offsetx) / 108 + Size * place.column;
        int32_t py = Size * (offsety + 54) / 108 + Size * place.row;
        element->GetTransform().SetLocalPosition(Vec3(static_cast<float>(px), static_cast<float>(py), 0));
        return;
    }
}

void ZRMinimap::FollowTruck() {
    ZRPlayer* player = ZRPlayer::Instance();
    ZRManager* zr = _zr.Get();
    if (!player || !zr) return;
    Vec3 p = player->Transf().Position();
    // The truck's place on the whole grid, wherever the world's origin is now.
    float gx = p.z / kCellMetres + static_cast<float>(zr->WorldX());
    float gy = p.x / kCellMetres + static_cast<float>(zr->WorldY());
    // Grid x follows world z and grid y world x. The signs differ because the tiles are laid out
    // with x running backwards.
    Vec3 offset(static_cast<float>(Size) * gx, -static_cast<float>(Size) * gy, 0);
    for (ZRMinimapCellData& tile : _minimapCells)
        if (SceneObject* o = tile.MinimapCell.Get()) o->GetTransform().SetLocalPosition(tile.BasePos + offset);
    if (SceneObject* parent = MinimapParent.Get())
        parent->GetTransform().SetLocalEulerAngles(Vec3(0, 0, player->Transf().LocalEulerAngles().y - 90));
    // A separate pass, since visibility depends on both the tile's shift and the parent's turn.
    for (ZRMinimapCellData& tile : _minimapCells) LoadTile(tile, TileVisible(tile));
}

bool ZRMinimap::TileVisible(const ZRMinimapCellData& tile) const {
    platform::UiPanel* panel = MinimapPanel.Get();
    platform::UiRawImage* image = tile.UITex.Get();
    if (!panel || !image) return false;
    // A turned tile is judged by its upright bounding box, which is larger than the tile, so near
    // a corner it may count as visible a little early. Edges that merely touch don't overlap.
    auto [tileLo, tileHi] = Extent(image->RootCorners());
    auto [viewLo, viewHi] = Extent(panel->RootCorners());
    return tileLo.x < viewHi.x && tileHi.x > viewLo.x && tileLo.y < viewHi.y && tileHi.y > viewLo.y;
}

void ZRMinimap::LoadTile(ZRMinimapCellData& tile, bool visible) {
    platform::UiRawImage* image = tile.UITex.Get();
    ZRMinimapTextureData* data = tile.TextureData.get();
    if (!image || !data) return;
    // Must come before the unloading branch below, which would throw away the only copy of the
    // picture.
    if (data->inMemory) {
        // Never written: shown from memory whenever it is in view.
        image->SetTexture(data->tex);
        image->SetEnabled(visible);
        return;
    }
    if (visible && !data->tex) {
        // A picture that can't be read leaves tex empty, so the read is tried again on later
        // frames while the tile is in view.
        if (auto picture = _cache ? _cache->Read(data->tx, data->ty) : std::nullopt) {
            data->tex = platform::Texture::FromImage(*picture);
            image->SetTexture(data->tex);
            image->SetEnabled(true);
        }
    } else if (!visible && data->tex) {
        image->SetTexture(nullptr);
        data->tex.reset();
        image->SetEnabled(false);
    }
}

int ZRMinimap::LoadedTextures() const {
    int n = 0;
    for (const ZRMinimapCellData& tile : _minimapCells) n += tile.TextureData && tile.TextureData->tex;
    return n;
}
