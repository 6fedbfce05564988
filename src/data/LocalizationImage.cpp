/*
 * Keys the registration by instance id as decimal text; Awake and OnDestroy must build the same
 * key.
 */
#include "data/LocalizationImage.h"

#include "data/LocalizationManager.h"

void LocalizationImage::Awake() {
    LocalizationManager::Instance();
    LocalizationManager::AddToImageHash(std::to_string(GetInstanceID()), this);
}

void LocalizationImage::OnDestroy() {
    LocalizationManager::RemoveFromImageHash(std::to_string(GetInstanceID()));
}
