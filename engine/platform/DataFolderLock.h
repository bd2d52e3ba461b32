#pragma once
// DataFolderLock: one copy of the game at a time on a data folder. Two copies
// writing the same preference store would mix their results key by key, so
// the game takes this lock before it opens the store and keeps it for the
// whole run. The lock is the operating system's (flock on the folder itself),
// so it goes with the process however it ends, and a read-only folder can be
// locked too. Runs with their own data folder never meet.
#include <string>

namespace eng {

class DataFolderLock {
 public:
  enum class Result {
    Held,         // this process holds the folder
    Busy,         // another process holds it: do not open the store
    Unavailable,  // the folder cannot be locked (missing, not a folder): logged, the run goes on
  };

  DataFolderLock() = default;
  ~DataFolderLock();  // releases it
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // Locks `dir` without waiting.
  Result Acquire(const std::string& dir);
  void Release();
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace eng
