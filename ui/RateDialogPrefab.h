#pragma once

namespace platform {
class SceneObject;
}
class RateUI;

// The rate prompt's box: a title, the promise, RATE US and NO THANKS (hidden until shown).
namespace RateDialogPrefab {
RateUI* Build(platform::SceneObject& parent);
}
