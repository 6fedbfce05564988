// The members of Utils that reach later subsystems: the settings' units, the player record,
// the screen manager and the UI, the platform and the word tables.
#include <algorithm>

#include "core/LogMgr.h"
#include "core/Utils.h"
#include "data/ConfigManager.h"
#include "data/LocalizationHelper.h"
#include "data/PlayerData.h"
#include "economy/GameManager.h"
#include "engine/base/NetFormat.h"
#include "engine/base/Utf16.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/PrefabLoader.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Texture2D.h"
#include "platform/AppCfg.h"
#include "platform/SdkMgr.h"
#include "ui/TipManager.h"
#include "ui/UIMgr.h"

// Without a loaded configuration the unit list is empty, so amounts from a thousand up show "$"
// and the unit's index. The span only views its strings: the local config pointer keeps the
// asset's list alive through the call, and the static list outlives it.
std::string Utils::GetNumberString(const BigNumber& number, int decimalPoint) {
    std::shared_ptr<Config> config = ConfigManager::GetConfig();
    static const std::vector<std::string> none;
    return GetNumberString(number, decimalPoint,
                           config ? std::span<const std::string>(config->moneyUnit) : none);
}

// ---- toasts and clipboard ----

void Utils::ShowPopups(const std::string& text, float destroyTime, bool haveMask) {
    ShowPopups(text, 0.0f, destroyTime, haveMask);
}

// The copy is parented first, because both the local position and the sibling order count relative
// to the parent. Passing false to SetParent keeps the prefab's own local layout instead of its
// world placement. A missing prefab means no toast at all, while a missing UI root still leaves an
// unparented copy that is listed and destroyed on time.
void Utils::ShowPopups(const std::string& text, float offset, float destroyTime, bool haveMask) {
    auto original = engine::PrefabLoader::Load("Prefabs/UI/UI_Popups");
    if (!original) return;
    engine::GameObject* copy = engine::Instantiate(original.get());
    if (auto* label = copy->GetComponentInChildren<engine::Text>(true)) label->text(text);
    if (auto* image = copy->GetComponent<engine::Image>()) image->raycastTarget(haveMask);
    if (engine::GameObject* root = UIMgr::Instance()->UIRoot.get())
        copy->transform()->SetParent(root->transform(), false);
    engine::Transform* t = copy->transform();
    if (offset != 0) t->localPosition(t->localPosition() + engine::Vector3::up() * offset);
    t->SetAsLastSibling();
    // The timed destroy below does not touch this list, so an entry can outlive its object;
    // ClearAllPopups has to test each one.
    popupsList.emplace_back(copy);
    engine::Object::Destroy(copy, destroyTime);
}

// Goes from the newest toast to the oldest. Entries whose object has already gone yield null and
// are skipped, and the list is emptied only after the walk.
void Utils::ClearAllPopups() {
    for (auto it = popupsList.rbegin(); it != popupsList.rend(); ++it)
        if (engine::GameObject* go = it->get()) engine::Object::Destroy(go);
    popupsList.clear();
}

void Utils::AddCopyInfo(const std::string& text) {
    Fennick::SdkMgr::Instance()->setClipboardData(text, [](int code) {
        // The toast waits for the platform's answer; any code other than 1 passes silently.
        if (code == 1) TipManager::ShowNotification(LocalizationHelper::GetWord("已添加到剪切板"), 2.5f);
    });
}

// ---- names and accounts ----

std::string Utils::GetUserName() {
    GameManager* root = GameManager::Instance();
    if (!root || !root->PlayerData || root->PlayerData->userName.empty())
        return Fennick::AppCfg::DefaultUserName;
    return root->PlayerData->userName;
}

bool Utils::IsBind() {
    GameManager* root = GameManager::Instance();
    return root && root->PlayerData && !root->PlayerData->ttUserId.empty();
}

namespace {
// An absent list holds nobody, and an id must match an entry exactly.
bool UtilsListHolds(const std::optional<std::vector<std::string>>& list, const std::string& playerId) {
    return list && std::find(list->begin(), list->end(), playerId) != list->end();
}
}  // namespace

bool Utils::IsDebugUser(const std::string& playerId) {
    return UtilsListHolds(Fennick::SdkMgr::Instance()->RemoteCfg().debugUserIdList, playerId);
}

bool Utils::IsTestUser(const std::string& playerId) {
    return UtilsListHolds(Fennick::SdkMgr::Instance()->RemoteCfg().userIdList, playerId);
}

// ---- coordinates ----

engine::Vector2 Utils::Wrold2AnchorPosition(engine::Vector3 worldPos, const engine::Camera* camera) {
    // With no camera, worldPos is taken as a screen point already. Depth is dropped either way.
    engine::Vector3 screen = camera ? camera->WorldToScreenPoint(worldPos) : worldPos;
    return Screen2CanvasPosition({screen.x, screen.y});
}

// Scales each axis on its own: on a screen 2160 wide with a canvas 1080 wide, x = 540 becomes 270.
// Canvas2ScreenPosition is the inverse and sets z to 0.
engine::Vector2 Utils::Screen2CanvasPosition(engine::Vector2 screenPos) {
    UIMgr* ui = UIMgr::Instance();
    return {screenPos.x * ui->canvasWidth / static_cast<float>(engine::Screen::width()),
            screenPos.y * ui->canvasHeight / static_cast<float>(engine::Screen::height())};
}

engine::Vector3 Utils::Canvas2ScreenPosition(engine::Vector2 canvasPos) {
    UIMgr* ui = UIMgr::Instance();
    return {canvasPos.x * static_cast<float>(engine::Screen::width()) / ui->canvasWidth,
            canvasPos.y * static_cast<float>(engine::Screen::height()) / ui->canvasHeight, 0};
}

// Compares world x only. A missing UI camera or a null transform gives -1, the same answer as the
// left half, so callers cannot tell the two apart.
int Utils::PointInScreen(const engine::Transform* transform) {
    engine::GameObject* cameraObject = engine::GameObject::Find("UICamera");
    auto* camera = cameraObject ? cameraObject->GetComponent<engine::Camera>() : nullptr;
    if (!camera || !transform) return -1;
    float centreX = camera->ViewportToWorldPoint({0.5f, 0.5f, 0}).x;
    return centreX <= transform->position().x ? 1 : -1;
}

std::string Utils::ConvertHour(double seconds) {
    // The fraction of a second goes first, then the integer division drops the rest: 7325 gives 2
    // and shows "02", 3599 shows "00". Days are not split off, so 90000 shows "25". The seconds
    // must fit an int.
    int hours = static_cast<int>(seconds) / 3600;
    return engine::NetFormat::Format("{0:00}{1}", hours, LocalizationHelper::GetWord("时"));
}

// Member names are tried before numbers. A number is cast as it stands, without a look at the
// member table; the range test keeps a value such as 4294967297 from wrapping to 1.
SoldierType Utils::SoldierId2SoldierType(const std::string& id) {
    for (const auto& member : EnumMembers(SoldierType{}))
        if (member.name == id) return member.value;
    int64_t number = 0;
    if (engine::NetFormat::TryParseInt(id, number) && std::in_range<int>(number))
        return static_cast<SoldierType>(number);
    return SoldierType::Invalid;
}

bool Utils::CheckSoldierInEcoph(const std::string& soldierName) {
    GameManager* root = GameManager::Instance();
    if (soldierName.empty() || !root || !root->PlayerData) return false;
    std::u16string units = engine::utf16::ToUtf16(soldierName);
    // 'A' is 65, so epoch 1 expects 65 and epoch 2 expects 66, 'B'. The low byte of the first
    // UTF-16 unit is compared and case counts: 'a' is 97.
    return (units[0] & 0xFF) == root->PlayerData->epoch + 64;
}

std::string Utils::Sprite2Bytes(const engine::Sprite* sprite) {
    if (!sprite || !sprite->texture()) return "";
    const std::string& encoded = sprite->texture()->encoded();
    // Tests the first four bytes of the PNG signature. The hex escape ends before 'P', which is no
    // hex digit. Other encodings are logged and give an empty result, not a conversion.
    if (!encoded.starts_with("\x89PNG")) {
        Fennick::LogMgr::LogError("Sprite2Bytes: the texture ", sprite->name(), " has no PNG form");
        return "";
    }
    return encoded;
}

std::shared_ptr<engine::Sprite> Utils::Bytes2Sprite(const std::string& bytes) {
    if (bytes.empty()) return engine::Resources::Load<engine::Sprite>("Sprites/Soldier/A1");
    auto texture = engine::Texture2D::FromEncoded("Bytes2Sprite", bytes);
    // Bytes that do not decode give null; the "A1" sprite stands in for empty input only.
    if (!texture) return nullptr;
    engine::Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return engine::Sprite::Create(texture, whole, {0, 0});
}
