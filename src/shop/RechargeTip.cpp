/*
 * Fills the badge's label, looking it up first if it is unset.
 */
#include "shop/RechargeTip.h"

#include "engine/base/NetFormat.h"

void RechargeTip::SetTip(int exp) {
    if (!tvTip) tvTip = gameObject()->GetComponentInChildren<engine::Text>();
    if (tvTip) tvTip->text(engine::NetFormat::Format("+{0}", exp));
}
