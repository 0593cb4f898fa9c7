#pragma once
// Owns a file descriptor and closes it once.

#include <unistd.h>

#include <utility>

namespace Engine {

class UniqueFd {
public:
    explicit UniqueFd(int fd = -1) : fd_(fd) {}
    ~UniqueFd() {
        if (fd_ >= 0) ::close(fd_);
    }
    UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    UniqueFd& operator=(UniqueFd&&) = delete;

    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    // For a caller that hands the descriptor to code that closes it itself.
    void Release() { fd_ = -1; }

private:
    int fd_;
};

}  // namespace Engine
