#pragma once
#include "platform/core/Component.h"

// A button that hides itself (and everything under it) when clicked.
class ExitBtn : public platform::Component {
public:
    // Bound to the button's click.
    void ExitBtnOnClicked();
};
