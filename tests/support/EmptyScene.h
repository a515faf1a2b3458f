#pragma once
namespace platform {
class Runtime;
class Scene;
}  // namespace platform

// Registers an empty scene, loads it and runs the frame that activates it; returns it.
platform::Scene& StartEmptyScene(platform::Runtime& runtime, const char* name = "Main");
