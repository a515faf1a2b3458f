// Draws the cross-promotion's icons and pictures into assets/publisher, or with --check tells
// whether the files there are what it draws.
#include <cstdio>
#include <cstring>
#include <string>

#include "Drawings.h"
#include "publisher/PublisherArt.h"

int main(int argc, char** argv) {
    // Recognised only as the first argument; anything else there leaves the program writing files.
    const bool check = argc > 1 && std::strcmp(argv[1], "--check") == 0;
    const std::vector<GameArt> games = StudioGames();
    int wrong = 0;
    for (size_t i = 0; i < games.size(); ++i) {
        const int n = static_cast<int>(i);
        const struct {
            std::string file;
            // Refers into games, which therefore has to stay alive and unchanged while the pieces
            // are used.
            const std::function<void(Canvas&)>& draw;
            int w, h;
        } pieces[] = {{PublisherArt::IconFile(n), games[i].icon, kIconSize, kIconSize},
                      {PublisherArt::PictureFile(n), games[i].picture, kPictureWidth, kPictureHeight}};
        for (const auto& p : pieces) {
            Canvas canvas(p.w, p.h);
            p.draw(canvas);
            const platform::Image image = canvas.Finish();
            const std::string path = PublisherArt::Folder() + "/" + p.file;
            if (check) {
                auto shipped = platform::Image::ReadPng(path);
                // Compares decoded pixels, not file bytes, so a different PNG compression makes no
                // difference. A file that can't be read counts as wrong.
                if (!shipped || shipped->width != image.width || shipped->height != image.height || shipped->pixels != image.pixels) {
                    std::fprintf(stderr, "promoart: %s is not what the drawing makes (run build/tools/promoart)\n", path.c_str());
                    // Checking goes on after a mismatch, so one run names all the wrong files;
                    // writing stops at the first failure.
                    ++wrong;
                }
            } else if (!image.WritePng(path)) {
                std::fprintf(stderr, "promoart: can't write %s\n", path.c_str());
                return 1;
            } else {
                std::printf("wrote %s\n", path.c_str());
            }
        }
    }
    // wrong only grows under --check, so a writing run that gets here returns 0.
    return wrong ? 1 : 0;
}
