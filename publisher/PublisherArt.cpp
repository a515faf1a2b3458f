/*
 * Builds the paths of the cross-promotion's files and loads them on first use into function-local
 * statics. The list text leads: Icons() and Pictures() go through Load, which parses that text to
 * learn how many files to look for.
 */
#include "publisher/PublisherArt.h"

#include <filesystem>

#include "platform/files/DataFolder.h"
#include "platform/log/Log.h"
#include "platform/render/Texture.h"
#include "publisher/MoreGamesList.h"

#ifndef HAULAGE_ASSET_DIR
#define HAULAGE_ASSET_DIR "assets"
#endif

namespace {

std::vector<std::shared_ptr<platform::Texture>> Load(std::string (*file)(int)) {
    std::vector<std::shared_ptr<platform::Texture>> all;
    const size_t count = MoreGamesList::Parse(PublisherArt::ListText()).Count();
    for (size_t i = 0; i < count; ++i) {
        const std::string path = PublisherArt::Folder() + "/" + file(static_cast<int>(i));
        std::error_code ec;
        // The error_code overload doesn't throw; a path that can't be checked counts as missing
        // and is logged below.
        auto texture = std::filesystem::exists(path, ec) ? platform::Texture::LoadPng(path) : nullptr;
        if (!texture) platform::Log::Warning("More games: no picture " + path);
        // A missing picture still takes its slot, as null, so index i stays game i of the list.
        // Callers must expect null entries.
        all.push_back(texture);
    }
    return all;
}

}  // namespace

std::string PublisherArt::Folder() { return std::string(HAULAGE_ASSET_DIR) + "/publisher"; }

std::string PublisherArt::IconFile(int i) { return "icon_" + std::to_string(i) + ".png"; }
std::string PublisherArt::PictureFile(int i) { return "picture_" + std::to_string(i) + ".png"; }

const std::string& PublisherArt::ListText() {
    // Runs once: after a failed read the empty text stays for the rest of the process, with no
    // second try.
    static const std::string text = [] {
        auto read = platform::ReadTextFile(Folder() + "/" + kListFile);
        if (!read) platform::Log::Warning(std::string("More games: the list ") + kListFile + " can't be read");
        return read.value_or(std::string());
    }();
    return text;
}

const std::vector<std::shared_ptr<platform::Texture>>& PublisherArt::Icons() {
    static const auto icons = Load(&IconFile);
    return icons;
}

const std::vector<std::shared_ptr<platform::Texture>>& PublisherArt::Pictures() {
    static const auto pictures = Load(&PictureFile);
    return pictures;
}
