// The kind of harm a skill does, shown as an icon on the military screen.
#pragma once

enum class HurtType { Near = 0, Far = 1, Boom = 2 };
