#pragma once
// The secondary network, Placement Ads, as our own stand-in: advertisements by
// placement name, with listener objects for starting, fetching and showing. A
// placement is ready once its fetch completes and showing it uses it up; its
// advertisements can be skipped and report watched or skipped. Every
// listener call comes through AdRuntime::Post, on the main thread, and never
// reaches a listener that has been destroyed.
#include <memory>
#include <string>

namespace sdk::placement_ads {

enum class StartError { NoNetwork, BadAccount };
enum class FetchError { NotStarted, NoFill };
enum class ShowError { NotStarted, NotReady, Busy };
enum class ViewEnd { Watched, Skipped };

// Lets the SDK tell whether a listener still exists when its callback is due.
class ListenerLifetime {
  public:
    ListenerLifetime() = default;
    // A copy is a new listener with a lifetime of its own.
    ListenerLifetime(const ListenerLifetime&) : ListenerLifetime() {}
    ListenerLifetime& operator=(const ListenerLifetime&) { return *this; }
    std::weak_ptr<void> token() const { return token_; }

  private:
    std::shared_ptr<char> token_ = std::make_shared<char>();
};

class StartListener : public ListenerLifetime {
  public:
    virtual ~StartListener() = default;
    virtual void Started() = 0;
    virtual void StartFailed(StartError error, const std::string& message) = 0;
};

class FetchListener : public ListenerLifetime {
  public:
    virtual ~FetchListener() = default;
    virtual void Fetched(const std::string& placementId) = 0;
    virtual void FetchFailed(const std::string& placementId, FetchError error,
                             const std::string& message) = 0;
};

class ShowListener : public ListenerLifetime {
  public:
    virtual ~ShowListener() = default;
    virtual void ShowFailed(const std::string& placementId, ShowError error,
                            const std::string& message) = 0;
    virtual void ShowStarted(const std::string& placementId) = 0;
    virtual void Clicked(const std::string& placementId) = 0;
    virtual void ShowEnded(const std::string& placementId, ViewEnd state) = 0;
};

class Placements {
  public:
    // Fails with BadAccount unless the account identifier is letters, digits
    // and dashes, and with NoNetwork without a network. Test mode marks every
    // advertisement as a test one.
    static void Start(const std::string& accountId, bool testMode, StartListener* listener);
    static bool started();
    static bool testMode();
    // Before the start completes a fetch fails with NotStarted.
    static void Fetch(const std::string& placementId, FetchListener* listener);
    // Shows the placement's fetched advertisement at once; without one the
    // listener hears a show failure.
    static void Show(const std::string& placementId, ShowListener* listener);
    static bool ready(const std::string& placementId);
};

}  // namespace sdk::placement_ads
