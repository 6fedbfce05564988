// An exclusive, non-blocking advisory lock on a file, held for as long as the object lives:
// one process per profile.
#pragma once

#include <string>

namespace engine {

class ProfileLock {
public:
    ProfileLock() = default;
    ~ProfileLock() { Release(); }
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

    // Creates the file when missing and takes the lock without waiting. False when another
    // holder has it or the file cannot be opened; `error` then says why.
    bool TryAcquire(const std::string& path, std::string& error);
    void Release();
    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;  ///< open while the lock is held
};

}  // namespace engine
