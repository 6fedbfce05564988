#include "economy/GameManager.h"

namespace {
GameManager* instance = nullptr;
}

GameManager* GameManager::Instance() {
    return instance;
}

void GameManager::Awake() {
    instance = this;
}

void GameManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}
