// The draw screen that owns a drawn-card widget.
#pragma once

enum class DrawCardType { Normal = 0, VedOzIdor = 1, Halloween = 2 };
