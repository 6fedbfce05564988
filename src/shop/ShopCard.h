// The cards the pack layer can be asked about: the benefits card and the no-ad card.
#pragma once

enum class ShopCard { 权益卡 = 0, 免广告卡 = 1 };
