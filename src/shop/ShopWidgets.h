// The shop's template components, registered with the template loader in one place so that the
// screen manager's list stays one line for the whole shop.
#pragma once

void RegisterShopWidgets();
