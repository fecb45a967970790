/*
 * Runs a purchase as a chain of timed steps: Purchase opens the sheet, Confirm starts the payment,
 * Pay decides and records it, and Answer frees the store and tells the game. Each step is queued
 * in due_ by After and run by BeginFrame, so no callback runs inside the call that asked for it.
 * busy_ covers the whole chain, which keeps it to one sheet at a time.
 */
#include "sdk/store.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/platform/device.hpp"
#include "engine/ui/ui_system.hpp"
#include "sdk/store_sheet_view.hpp"

namespace sdk::store {

Store::Store(engine::Engine& engine, StoreSettings settings, uint64_t seed, std::string ledgerPath)
    : engine_(engine),
      settings_(std::move(settings)),
      ledger_(std::move(ledgerPath)),
      random_(seed) {}

Store::~Store() = default;

Store* Store::Find() {
    return engine::Engine::HasCurrent() ? engine::Engine::Current().FindService<Store>() : nullptr;
}

void Store::OnUnsettled(std::function<void(const Payment&)> handler) {
    // Each closure keeps its own copy of the payment, since a handler that calls Settle erases
    // entries from the ledger's list.
    for (const Payment& payment : ledger_.unsettled())
        After(0.0, [handler, payment] { handler(payment); });
}

void Store::Purchase(const std::string& productId,
                     std::function<void(const PurchaseResult&)> done) {
    const Product* product = settings_.Find(productId);
    // Uses After, not Answer: Answer clears busy_, which here may belong to another purchase still
    // under way.
    if (busy_ || !product || !networkReachable())
        return After(settings_.sheetSeconds, [done] { done({.outcome = Outcome::Unavailable}); });
    busy_ = true;
    if (product->once && ledger_.Owns(product->id))
        return Answer(settings_.sheetSeconds, std::move(done), {.outcome = Outcome::AlreadyOwned});
    // The product pointer leads into settings_.products, which the store does not change after
    // construction. The lambda is mutable so that done can be moved out of it.
    After(settings_.sheetSeconds, [this, product, done = std::move(done)]() mutable {
        sheet_ = {.product = product, .paying = false, .done = std::move(done)};
    });
}

void Store::Confirm() {
    // A second press while the payment runs is ignored, so one sheet leads to one payment.
    if (!sheet_.product || sheet_.paying) return;
    sheet_.paying = true;
    After(settings_.paymentSeconds, [this] { Pay(); });
}

void Store::Cancel() {
    if (!sheet_.product || sheet_.paying) return;
    // Taken out before the sheet is reset, which would destroy it. busy_ stays set until the
    // queued answer runs, so a purchase made in between is Unavailable.
    std::function<void(const PurchaseResult&)> done = std::move(sheet_.done);
    sheet_ = {};
    Answer(0.0, std::move(done), {.outcome = Outcome::Cancelled});
}

// The payment is written down before the sheet closes or the game hears of it.
void Store::Pay() {
    // The generator is drawn from only in Random mode; a probability of 0.25 declines about one
    // payment in four.
    const bool declined = settings_.payments == PaymentMode::Never ||
                          (settings_.payments == PaymentMode::Random &&
                           std::bernoulli_distribution(settings_.declineProbability)(random_));
    PurchaseResult result{.outcome = declined ? Outcome::Declined : Outcome::Bought};
    if (!declined) result.payment = ledger_.Take(sheet_.product->id);
    std::function<void(const PurchaseResult&)> done = std::move(sheet_.done);
    sheet_ = {};
    Answer(0.0, std::move(done), std::move(result));
}

void Store::Settle(const Payment& payment) {
    const Product* product = settings_.Find(payment.productId);
    ledger_.Settle(payment.token, product && product->once);
}

void Store::Restore(std::function<void(const RestoreResult&)> done) {
    After(settings_.restoreSeconds, [this, done = std::move(done)] {
        // Checked when the answer falls due, not when Restore was called, so a connection lost in
        // the meantime counts.
        if (!networkReachable()) return done({});
        done({.reached = true, .owned = ledger_.owned()});
    });
}

void Store::Answer(double seconds, std::function<void(const PurchaseResult&)> done,
                   PurchaseResult result) {
    After(seconds, [this, done = std::move(done), result = std::move(result)] {
        // Cleared first, so that done may start another purchase straight away.
        busy_ = false;
        done(result);
    });
}

void Store::After(double seconds, std::function<void()> fn) {
    due_.push_back({Now() + std::max(seconds, 0.0), std::move(fn)});
}

bool Store::networkReachable() const {
    const engine::Device* device = engine_.FindService<engine::Device>();
    return !device || device->networkReachable();
}

void Store::BeginFrame() {
    if (!view_ && engine::UiSystem::Find()) view_ = &BuildStoreSheetView(*this);
    // The small slack keeps rounding in a sum of times from holding an answer back a frame.
    const double now = Now() + 1e-9;
    // Stable, so answers due together come in the order they were given;
    // taken out first, so answers given while these run wait for a later frame.
    const auto later = std::stable_partition(due_.begin(), due_.end(),
                                             [now](const Due& d) { return d.at <= now; });
    std::vector<Due> ready(std::make_move_iterator(due_.begin()), std::make_move_iterator(later));
    due_.erase(due_.begin(), later);
    // Orders the batch by due time. Entries queued for 2.0, 1.5 and 1.5 run as the first 1.5, the
    // second 1.5, then 2.0.
    std::stable_sort(ready.begin(), ready.end(),
                     [](const Due& a, const Due& b) { return a.at < b.at; });
    for (Due& d : ready) d.fn();
}

}  // namespace sdk::store
