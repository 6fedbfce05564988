/*
 * Keeps the enabled cameras in one list held by the current runtime, in enabling order, and finds
 * the main camera there with a cached answer. World, screen and viewport conversions all go
 * through one pixels-per-unit scale at a given distance, so both directions agree in either
 * projection. Image steps are stored under integer handles and run from copies, since a step may
 * change the containers it is called from.
 */
#include "engine/ui/Camera.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Screen.h"

namespace engine {
namespace {

struct CameraList {
    std::vector<Camera*> cameras;
    // The main camera as last found, while nothing was enabled, activated or tagged since.
    Camera* main = nullptr;
    // Transform::drawChanges() at the last search; any other count makes the kept answer stale.
    std::uint64_t mainAt = 0;
    // Kept apart from the pointer so that a search that found no camera is remembered too.
    bool mainKept = false;
};

CameraList& Cameras() {
    return Runtime::Current().Module<CameraList>();
}

}  // namespace

Camera* Camera::main() {
    CameraList& list = Cameras();
    // Asked each frame; a tag is compared only after a change that may move the answer.
    if (list.mainKept && list.mainAt == Transform::drawChanges()) return list.main;
    list.main = nullptr;
    for (Camera* c : list.cameras)
        if (c->CompareTag("MainCamera")) {
            list.main = c;
            break;
        }
    list.mainAt = Transform::drawChanges();
    list.mainKept = true;
    return list.main;
}

const std::vector<Camera*>& Camera::allCameras() {
    return Cameras().cameras;
}

int Camera::AddImageStep(ImageStep step) {
    int handle = nextImageStep_++;
    imageSteps_.emplace_back(handle, std::move(step));
    return handle;
}

void Camera::RemoveImageStep(int handle) {
    std::erase_if(imageSteps_, [handle](const auto& s) { return s.first == handle; });
}

std::vector<std::shared_ptr<Material>> Camera::RunImageSteps() {
    // The handles are copied first because a step that adds or removes steps would break iteration
    // over the vector. A step removed meanwhile is skipped by the lookup, and one added meanwhile
    // waits for the next run.
    std::vector<int> handles;
    for (const auto& s : imageSteps_) handles.push_back(s.first);
    std::vector<std::shared_ptr<Material>> materials;
    for (int handle : handles) {
        auto it = std::find_if(imageSteps_.begin(), imageSteps_.end(),
                               [handle](const auto& s) { return s.first == handle; });
        if (it == imageSteps_.end() || !it->second) continue;
        ImageStep step = it->second;  // the step may remove itself
        materials.push_back(step());
    }
    return materials;
}

void Camera::RunAllImageSteps() {
    // Most frames no camera has a step: nothing to copy or sort.
    const auto& all = Cameras().cameras;
    if (std::none_of(all.begin(), all.end(), [](const Camera* c) { return c && !c->imageSteps_.empty(); }))
        return;
    // A copy of references, because a step may enable, disable or destroy cameras during the loop;
    // each camera is checked again when its turn comes.
    std::vector<Ref<Camera>> cameras(Cameras().cameras.begin(), Cameras().cameras.end());
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Ref<Camera>& a, const Ref<Camera>& b) { return a->depth() < b->depth(); });
    for (const Ref<Camera>& cam : cameras)
        if (cam && cam->isActiveAndEnabled()) cam->RunImageSteps();
}

void Camera::OnEnable() {
    auto& list = Cameras().cameras;
    // A second entry would run this camera's steps twice a frame.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
    Transform::NoteDrawChange();
}

void Camera::OnDisable() {
    std::erase(Cameras().cameras, this);
    Transform::NoteDrawChange();
}

int Camera::pixelWidth() const {
    return Screen::width();
}
int Camera::pixelHeight() const {
    return Screen::height();
}
float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

float Camera::PixelsPerUnitAt(float distance) const {
    float h = static_cast<float>(pixelHeight());
    // The view is 2 * size units high at any distance: size 5 on a screen 1000 pixels high gives
    // 100 pixels a unit.
    if (orthographic_) return orthographicSize_ != 0 ? h / (2 * orthographicSize_) : 0;
    // The visible height grows with distance: 60 degrees at distance 10 gives a half height of
    // about 5.77, so 1000 pixels make about 86.6 a unit. At or behind the camera the answer is 0,
    // meaning no usable scale.
    float halfHeight = distance * std::tan(fieldOfView_ * kDeg2Rad / 2);
    return halfHeight > 1e-6f ? h / (2 * halfHeight) : 0;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Transform* t = transform();
    Vector3 local = t->rotation().Inverse() * (world - t->position());
    // With a scale of 0, x and y fall on the screen centre; z still tells that the point is not in
    // front.
    float ppu = PixelsPerUnitAt(local.z);
    return {local.x * ppu + pixelWidth() * 0.5f, local.y * ppu + pixelHeight() * 0.5f, local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Transform* t = transform();
    float ppu = PixelsPerUnitAt(screen.z);
    // Avoids dividing by zero below.
    if (ppu == 0) return t->position();
    Vector3 local{(screen.x - pixelWidth() * 0.5f) / ppu, (screen.y - pixelHeight() * 0.5f) / ppu, screen.z};
    return t->rotation() * local + t->position();
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    Vector3 onNear = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane_});
    if (orthographic_) return Ray(onNear, transform()->forward());
    // Perspective rays fan out from the camera's position, while orthographic ones all run
    // parallel to its forward axis.
    return Ray(onNear, onNear - transform()->position());
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 s = WorldToScreenPoint(world);
    return {s.x / pixelWidth(), s.y / pixelHeight(), s.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    return ScreenToWorldPoint({v.x * pixelWidth(), v.y * pixelHeight(), v.z});
}

}  // namespace engine
