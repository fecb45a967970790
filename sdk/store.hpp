#pragma once
// Stand-in for the phone's store, under our own names. The game asks for a
// product; the store puts up its purchase sheet (the product, its price,
// CONFIRM and CANCEL); a confirmed payment goes through or is declined after a
// moment. A payment taken stays unsettled in the store's ledger until the game
// says it has granted it, so a game stopped in between gets it again at its
// next launch; a product bought once is kept and comes back with a restore.
// Every answer reaches the game at the start of a later frame, on the main
// thread, on real time (a paused game still gets it).
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/object_ref.hpp"
#include "sdk/store_ledger.hpp"
#include "sdk/store_settings.hpp"

namespace sdk::store {

class StoreSheetView;

enum class Outcome {
    Bought,        // paid: grant it, then Settle
    Cancelled,     // CANCEL on the sheet
    Declined,      // the payment did not go through
    Unavailable,   // no network, an unknown product, or a purchase already under way
    AlreadyOwned,  // a product bought once, bought again
};

struct PurchaseResult {
    Outcome outcome = Outcome::Unavailable;
    Payment payment;  // when bought
};

struct RestoreResult {
    bool reached = false;            // false: no network, nothing known
    std::vector<std::string> owned;  // products bought once, by id
};

class Store final : public engine::Subsystem {
  public:
    Store(engine::Engine& engine, StoreSettings settings, uint64_t seed,
          std::string ledgerPath = {});
    ~Store() override;

    // The store of the current engine, or null when none was installed.
    static Store* Find();

    const StoreSettings& settings() const { return settings_; }
    void SetPaymentMode(PaymentMode mode) { settings_.payments = mode; }
    const StoreLedger& ledger() const { return ledger_; }

    // Payments taken but never settled go to `handler`, each once, from the
    // next frame on: the game grants them as it would a purchase.
    void OnUnsettled(std::function<void(const Payment&)> handler);
    // Opens the sheet for a product; `done` runs once with how it ended.
    void Purchase(const std::string& productId, std::function<void(const PurchaseResult&)> done);
    // The game has granted the payment (its coins are in the profile).
    void Settle(const Payment& payment);
    // What the account owns of the products bought once.
    void Restore(std::function<void(const RestoreResult&)> done);

    // The sheet, as its view and scripted players see it.
    const Product* sheet() const { return sheet_.product; }
    bool paying() const { return sheet_.paying; }
    void Confirm();
    void Cancel();

    // Phase 1: answers that are due; the sheet's view is made once there is an interface.
    void BeginFrame() override;

  private:
    struct Sheet {
        const Product* product = nullptr;
        bool paying = false;
        std::function<void(const PurchaseResult&)> done;
    };
    struct Due {
        double at;
        std::function<void()> fn;
    };

    void After(double seconds, std::function<void()> fn);
    void Answer(double seconds, std::function<void(const PurchaseResult&)> done,
                PurchaseResult result);
    void Pay();
    bool networkReachable() const;
    double Now() const { return engine_.time().unscaledTime; }

    engine::Engine& engine_;
    StoreSettings settings_;
    StoreLedger ledger_;
    std::mt19937_64 random_;
    Sheet sheet_;
    bool busy_ = false;  // from a purchase until its answer
    std::vector<Due> due_;
    engine::Ref<StoreSheetView> view_;
};

}  // namespace sdk::store
