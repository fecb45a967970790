/*
 * Holds the account in memory and mirrors it to a text file with one record per line: "next",
 * "paid" or "owned" and its values. The constructor reads the file back, and Take and Settle each
 * rewrite it whole after their change.
 */
#include "sdk/store_ledger.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.hpp"

namespace sdk::store {

StoreLedger::StoreLedger(std::string path) : path_(std::move(path)) {
    Load();
}

Payment StoreLedger::Take(const std::string& productId) {
    // With next_ at 7 the payment gets token 7, and the file then says "next 8".
    Payment taken{next_++, productId};
    unsettled_.push_back(taken);
    Save();
    return taken;
}

void StoreLedger::Settle(int64_t token, bool keep) {
    auto it = std::find_if(unsettled_.begin(), unsettled_.end(),
                           [token](const Payment& p) { return p.token == token; });
    if (it == unsettled_.end()) return;
    // Ownership is added before the payment is erased because the iterator is needed for the id.
    // One Save covers both changes, so the file cannot show the payment gone and the product not
    // owned.
    if (keep && !Owns(it->productId)) owned_.push_back(it->productId);
    unsettled_.erase(it);
    Save();
}

bool StoreLedger::Owns(const std::string& productId) const {
    return std::find(owned_.begin(), owned_.end(), productId) != owned_.end();
}

void StoreLedger::Load() {
    if (path_.empty()) return;
    std::ifstream in(path_);
    if (!in) return;  // a new account
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        Payment p;
        std::string id;
        if (kind == "next" && words >> p.token && p.token > 0) {
            next_ = std::max(next_, p.token);
        } else if (kind == "paid" && words >> p.token >> p.productId && p.token > 0) {
            // Keeps new tokens above those read, whatever the order of the lines: "next 5" with
            // "paid 7" gives 8.
            next_ = std::max(next_, p.token + 1);
            unsettled_.push_back(p);
        } else if (kind == "owned" && words >> id) {
            if (!Owns(id)) owned_.push_back(id);
        } else if (!kind.empty()) {
            engine::Log::Warn(path_ + ":" + std::to_string(number) +
                              ": the store's ledger has a line it cannot read; left out");
        }
    }
}

void StoreLedger::Save() const {
    if (path_.empty()) return;
    const std::string fresh = path_ + ".new";
    {
        // The enclosing block closes the stream before the rename below.
        std::ofstream out(fresh, std::ios::trunc);
        out << "next " << next_ << "\n";
        for (const Payment& p : unsettled_) out << "paid " << p.token << " " << p.productId << "\n";
        for (const std::string& id : owned_) out << "owned " << id << "\n";
        // A failed write returns before the rename, leaving the previous ledger in place.
        if (!out.flush()) {
            engine::Log::Warn(path_ + ": the store's ledger could not be written");
            return;
        }
    }
    std::error_code failed;
    // The error_code form reports a failure without throwing.
    std::filesystem::rename(fresh, path_, failed);
    if (failed) engine::Log::Warn(path_ + ": the store's ledger could not be replaced");
}

}  // namespace sdk::store
