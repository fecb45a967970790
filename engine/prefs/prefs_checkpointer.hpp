#pragma once
// Copies the profile's write-ahead log back into the file on a thread of its own, with its
// own connection, so the fsyncs a checkpoint needs never stall a frame.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace engine {

class PrefsCheckpointer {
  public:
    // Nothing when the file can't be opened a second time.
    static std::unique_ptr<PrefsCheckpointer> Start(const std::string& path);
    // Finishes a running checkpoint, then stops.
    ~PrefsCheckpointer();
    PrefsCheckpointer(const PrefsCheckpointer&) = delete;
    PrefsCheckpointer& operator=(const PrefsCheckpointer&) = delete;

    // Asks for a checkpoint soon; returns at once.
    void Request();

  private:
    explicit PrefsCheckpointer(sqlite3* db);
    void Run();

    sqlite3* db_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool requested_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last: starts once the members above exist
};

}  // namespace engine
