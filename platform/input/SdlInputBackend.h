#pragma once
#include <SDL.h>

#include <map>
#include <vector>

#include "platform/input/Input.h"

namespace platform {

// Input from SDL: the window queues its input events here and Pump turns them into our state.
// Opens game controllers as they connect and the first accelerometer sensor, if there is one.
class SdlInputBackend : public InputBackend {
public:
    SdlInputBackend();
    ~SdlInputBackend() override;

    void Queue(const SDL_Event& e) { _events.push_back(e); }
    // Window and drawable sizes: positions become drawable pixels from the bottom-left.
    void SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
    // Focus went away: nothing stays held.
    void FocusLost() { _releaseAll = true; }
    void Pump(Input& input) override;

    static Key MapKey(SDL_Keycode key);

private:
    Vec2 ToScreen(float windowX, float windowY) const;
    std::vector<SDL_Event> _events;
    std::map<SDL_JoystickID, SDL_GameController*> _controllers;
    SDL_Sensor* _accelerometer = nullptr;
    int _windowWidth = 1280, _windowHeight = 720, _drawableWidth = 1280, _drawableHeight = 720;
    bool _releaseAll = false;
};

}  // namespace platform
