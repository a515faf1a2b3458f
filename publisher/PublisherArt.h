#pragma once
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Texture;
}

// The cross-promotion's content from the game's assets: the list resource and, per listed game,
// its icon and large picture (drawn by tools/promoart). Read once for the process; a missing
// file reads as empty (logged).
class PublisherArt {
public:
    static constexpr const char* kListFile = "more_games.txt";
    static std::string Folder();
    static const std::string& ListText();
    static const std::vector<std::shared_ptr<platform::Texture>>& Icons();
    static const std::vector<std::shared_ptr<platform::Texture>>& Pictures();
    // File names of game i's pictures.
    static std::string IconFile(int i);
    static std::string PictureFile(int i);
};
