// Campaign-map helpers, as far as the feed-launch outcomes ask them so far.
#pragma once

class WarUtils {
public:
    // A campaign harvest is possible: some coin carrot is ripe. The farm's lock joins the rule
    // with the campaign map's issue.
    static bool CanHarvest();
};
