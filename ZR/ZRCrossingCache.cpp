/*
 * Works out a crossing table the first time an id is asked for, through a replaceable source of
 * lanes, and answers from the map afterwards.
 */
#include "ZR/ZRCrossingCache.h"

#include "ZR/ZRCell.h"
#include "ZR/templates/ZRCellTemplates.h"
#include "platform/log/Log.h"

ZRCrossingCache::ZRCrossingCache() : _source(GameTemplates()) {}

ZRCrossingCache::ZRCrossingCache(Source source) : _source(std::move(source)) {}

// Destroys the tables, so pointers handed out earlier by Find must not be used after this call.
void ZRCrossingCache::SetSource(Source source) {
    _source = std::move(source);
    _tables.clear();
}

const ZRCellCrossing* ZRCrossingCache::Find(int32_t templateId) {
    auto it = _tables.find(templateId);
    if (it != _tables.end()) return it->second.get();
    std::optional<ZRLaneGraph> lanes = _source ? _source(templateId) : std::nullopt;
    if (!lanes) platform::Log::Warning("Route search: no cell template " + std::to_string(templateId) +
                                       "; its cells are not crossed");
    // An unknown id is stored as a null entry, so it is neither asked for nor logged again. It
    // stays unknown until SetSource, even if the source learns of it later.
    auto& slot = _tables[templateId];
    if (lanes) slot = std::make_unique<ZRCellCrossing>(*lanes);
    return slot.get();
}

ZRCrossingCache::Source ZRCrossingCache::GameTemplates() {
    return [](int32_t id) -> std::optional<ZRLaneGraph> {
        const ZRCellTemplate* t = ZRCellTemplates::Find(id);
        if (!t) return std::nullopt;
        return ZRLaneGraph::FromTemplate(*t);
    };
}

ZRCrossingCache::Source ZRCrossingCache::TemplateCells(const std::unordered_map<int32_t, ZRCell*>& cells) {
    return [&cells](int32_t id) -> std::optional<ZRLaneGraph> {
        auto it = cells.find(id);
        if (it == cells.end() || !it->second) return std::nullopt;
        return ZRLaneGraph::FromCell(*it->second);
    };
}
