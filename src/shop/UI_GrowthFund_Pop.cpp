/*
 * Advertises the growth fund and holds back its buttons at first. Start launches the coroutine,
 * which shows the go button after the delay; the scale effect's callback then sets enable_btn, the
 * flag that both click handlers test. Go closes the pop-up and leads through the main screen to
 * the fund's page.
 */
#include "shop/UI_GrowthFund_Pop.h"

#include "core/CustomExtension.h"
#include "core/TimeUtils.h"
#include "data/LocalizationHelper.h"
#include "hub/UI_Main.h"
#include "shop/GrowthFundHelper.h"
#include "shop/UI_Shopping.h"
#include "ui/UIMgr.h"

void UI_GrowthFund_Pop::Awake() {
    UIBase::Awake();
    if (go_btn) go_btn->gameObject()->SetActive(false);
    enable_btn = false;
    GrowthFundHelper* helper = GrowthFundHelper::Instance();
    if (addition_text) addition_text->text(helper->GetAddition());
    if (title_text) title_text->text(LocalizationHelper::GetWord("基金收益提示", helper->GetAllFund()));
    engine::Ref<UI_GrowthFund_Pop> self(this);
    if (close_btn)
        close_btn->onClick().AddListener([self] {
            if (self && self->enable_btn) self->CloseSelf();
        });
    if (go_btn)
        go_btn->onClick().AddListener([self] {
            if (self && self->enable_btn) self->OnGo();
        });
}

void UI_GrowthFund_Pop::Start() {
    UIBase::Start();
    StartCoroutine(DealyEnableBtn());
}

engine::Routine UI_GrowthFund_Pop::DealyEnableBtn() {
    co_yield engine::WaitForSeconds(kGoDelaySeconds);
    if (!go_btn) co_return;
    go_btn->gameObject()->SetActive(true);
    engine::Ref<UI_GrowthFund_Pop> self(this);
    CustomExtension::ShowScaleEffect(go_btn.get(), [self] {
        // Set by the effect's callback and not right after the wait, so a click during the effect
        // is still ignored.
        if (self) self->enable_btn = true;
    });
}

void UI_GrowthFund_Pop::Update() {
    GrowthFundHelper* helper = GrowthFundHelper::HeldInstance();
    // At zero or below the text is left as it was last drawn.
    if (!resttime_text || !helper || !helper->info || helper->restShowTime <= 0) return;
    resttime_text->text(LocalizationHelper::GetWord("剩余时间") + ": " +
                        TimeUtils::GetTimeStr(helper->restShowTime));
}

void UI_GrowthFund_Pop::OnGo() {
    engine::Ref<UI_GrowthFund_Pop> self(this);
    CustomExtension::ShowScaleEffect(go_btn.get(), [self] {
        if (!self) return;
        self->CloseSelf();
        // The pop-up is already closing here, so this callback captures nothing of it.
        UIMgr::TryAsyncOpen<UI_Main>("", [](UI_Main* main) {
            if (!main) return;
            main->OnShoppingButtonDown();
            // Looked up only after the shopping button's handler has run; without a shop screen
            // the jump is skipped.
            if (UI_Shopping* shop = UIMgr::Instance()->FindUI<UI_Shopping>()) shop->JumpGrowthFundPanel();
        });
    });
}
