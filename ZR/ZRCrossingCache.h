#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

#include "ZR/ZRCellCrossing.h"
#include "ZR/ZRLaneGraph.h"

class ZRCell;

// The crossing tables of the cell templates by id, each worked out the first time a search
// meets the template and kept from then on.
class ZRCrossingCache {
public:
    // The lanes of a template id; nullopt when there is no such template.
    using Source = std::function<std::optional<ZRLaneGraph>(int32_t templateId)>;

    // The game's own templates.
    ZRCrossingCache();
    explicit ZRCrossingCache(Source source);

    // Forgets every table; later look-ups ask the new source.
    void SetSource(Source source);
    // nullptr for an id the source does not know (logged once per id).
    const ZRCellCrossing* Find(int32_t templateId);
    size_t Size() const { return _tables.size(); }

    // The game's templates (ZRCellTemplates).
    static Source GameTemplates();
    // The template cells a world manager keeps by id; the map must outlive the source.
    static Source TemplateCells(const std::unordered_map<int32_t, ZRCell*>& cells);

private:
    Source _source;
    std::unordered_map<int32_t, std::unique_ptr<ZRCellCrossing>> _tables;
};
