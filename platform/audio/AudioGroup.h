#pragma once

namespace platform {

// The mixer's groups: every source belongs to one, and each group has its own volume (the
// player's music and effects settings).
enum class AudioGroup { Effects = 0, Music = 1, Count = 2 };

}  // namespace platform
