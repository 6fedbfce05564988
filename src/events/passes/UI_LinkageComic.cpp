/*
 * Shows the comic pages listed in the config one at a time. OnView puts up the first page, and
 * each press destroys the current one and shows the next or closes the screen. curPageIndex holds
 * the next page to load, not the one on show: with two pages it is 2 while the second is visible,
 * so the next press disposes the screen.
 */
#include "events/passes/UI_LinkageComic.h"

#include "data/ConfigManager.h"
#include "engine/core/Resources.h"
#include "events/passes/LinkageConfig.h"

namespace {

std::shared_ptr<LinkageConfig> ComicConfig() {
    if (ConfigManager* holder = ConfigManager::Instance(); holder && holder->linkageConfig)
        return holder->linkageConfig;
    return engine::Resources::Load<LinkageConfig>(LinkageConfig::AssetPath);
}

}  // namespace

void UI_LinkageComic::Awake() {
    engine::Ref<UI_LinkageComic> self(this);
    if (nextPage_btn)
        nextPage_btn->onClick().AddListener([self] {
            if (self) self->OnNextPage();
        });
}

void UI_LinkageComic::OnView() {
    UIBase::OnView();
    ShowNextPage();
}

bool UI_LinkageComic::ShowNextPage() {
    std::shared_ptr<LinkageConfig> config = ComicConfig();
    if (!config || curPageIndex >= static_cast<int>(config->comicList.size())) return false;
    auto page =
        engine::Resources::Load<engine::GameObject>(config->comicList[static_cast<size_t>(curPageIndex)]);
    // Advanced before the null test, so a page that fails to load is passed over on the next press
    // instead of being retried.
    ++curPageIndex;
    if (!page) return true;
    curPage = engine::Instantiate(page.get(), transform());
    curPage->transform()->SetSiblingIndex(1);
    return true;
}

void UI_LinkageComic::OnNextPage() {
    if (curPage) engine::Object::Destroy(curPage.get());
    curPage = nullptr;
    std::shared_ptr<LinkageConfig> config = ComicConfig();
    if (config && curPageIndex < static_cast<int>(config->comicList.size()))
        ShowNextPage();
    else
        Dispose();
}
