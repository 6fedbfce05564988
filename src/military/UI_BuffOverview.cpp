/*
 * Fills in the buff text when its opener calls Refresh, and closes itself from the mask or the
 * close button alike.
 */
#include "military/UI_BuffOverview.h"

#include "military/ExpeditionHelper.h"
#include "ui/ButtonClick.h"
#include "ui/UIMgr.h"

void UI_BuffOverview::Awake() {
    auto close = [] { UIMgr::Instance()->DisposeUI(kTypeName); };
    ReplaceClick(mask_btn.get(), close);
    ReplaceClick(close_btn.get(), close);
}

void UI_BuffOverview::Refresh() {
    if (buffOverview_txt) buffOverview_txt->text(ExpeditionHelper::GetRewardDes_All());
}
