/*
 * Holds an exclusive flock through a descriptor opened on the folder itself. Acquire first gives
 * up any earlier lock and stores the descriptor only once the new one is won, so a failed attempt
 * leaves nothing held. Release can be called repeatedly.
 */
#include "engine/platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace eng {

DataFolderLock::~DataFolderLock() { Release(); }

DataFolderLock::Result DataFolderLock::Acquire(const std::string& dir) {
  Release();
  // Close-on-exec: a program the game starts (a link opener) must not keep the folder locked.
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    log::Warn("cannot lock the data folder {} ({}); another copy of the game could use it too", dir,
              std::strerror(errno));
    return Result::Unavailable;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // close() may overwrite errno, so the reason is saved before it.
    int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) return Result::Busy;
    log::Warn("cannot lock the data folder {} ({}); another copy of the game could use it too", dir,
              std::strerror(err));
    return Result::Unavailable;
  }
  fd_ = fd;
  return Result::Held;
}

void DataFolderLock::Release() {
  if (fd_ < 0) return;
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
  fd_ = -1;
}

}  // namespace eng
