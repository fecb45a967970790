#pragma once
// Stand-in for the secondary ad network's SDK: advertisements by placement
// name, with listener objects for initialisation, loading and showing. A
// placement is ready once its load completes and showing it uses it up; its
// advertisements can be skipped and report completed or skipped. Every
// listener call comes through AdRuntime::Post, on the main thread, and never
// reaches a listener that has been destroyed.
#include <memory>
#include <string>

namespace sdk::placement_ads {

enum class InitializationError { InternalError, InvalidArgument };
enum class LoadError { NotInitialized, NoFill };
enum class ShowError { NotInitialized, NotReady, AlreadyShowing };
enum class ShowCompletionState { Completed, Skipped };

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

class IInitializationListener : public ListenerLifetime {
  public:
    virtual ~IInitializationListener() = default;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(InitializationError error, const std::string& message) = 0;
};

class ILoadListener : public ListenerLifetime {
  public:
    virtual ~ILoadListener() = default;
    virtual void OnAdLoaded(const std::string& placementId) = 0;
    virtual void OnAdFailedToLoad(const std::string& placementId, LoadError error,
                                  const std::string& message) = 0;
};

class IShowListener : public ListenerLifetime {
  public:
    virtual ~IShowListener() = default;
    virtual void OnShowFailure(const std::string& placementId, ShowError error,
                               const std::string& message) = 0;
    virtual void OnShowStart(const std::string& placementId) = 0;
    virtual void OnShowClick(const std::string& placementId) = 0;
    virtual void OnShowComplete(const std::string& placementId, ShowCompletionState state) = 0;
};

class Advertisement {
  public:
    // Fails with InvalidArgument unless gameId is all digits, and without a network.
    // Test mode marks every advertisement as a test one.
    static void Initialize(const std::string& gameId, bool testMode,
                           IInitializationListener* listener);
    static bool isInitialized();
    static bool testMode();
    // Before initialisation completes a load fails with NotInitialized.
    static void Load(const std::string& placementId, ILoadListener* listener);
    // Shows the placement's loaded advertisement at once; without one the
    // listener hears a show failure.
    static void Show(const std::string& placementId, IShowListener* listener);
    static bool IsReady(const std::string& placementId);
};

}  // namespace sdk::placement_ads
