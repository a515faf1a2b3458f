#pragma once

// The edge of its panel a toast bar slides in from.
enum class ENotificationPlacement { eBottom = 0, eTop = 1 };
