#pragma once
// What the store remembers of the player's account, as a store's servers
// would: payments taken that the game has not yet granted (so a game killed
// in between gets them again at its next launch), the products bought once
// and kept (so a restore gives them back after the profile is gone), and the
// next purchase's token. Kept in a small text file of its own, apart from the
// profile; with no path, in memory only.
#include <cstdint>
#include <string>
#include <vector>

namespace sdk::store {

struct Payment {
    int64_t token = 0;  // unique to this account, rising
    std::string productId;
};

class StoreLedger {
  public:
    // Reads the file if there is one; a line it cannot read is left out with a
    // warning, and a file it cannot open reads as a new account.
    explicit StoreLedger(std::string path = {});

    // A payment taken for a product: written down before anyone is told.
    Payment Take(const std::string& productId);
    // The game has granted the payment: a product kept for good stays owned,
    // anything else is forgotten. An unknown token changes nothing.
    void Settle(int64_t token, bool keep);
    bool Owns(const std::string& productId) const;

    const std::vector<Payment>& unsettled() const { return unsettled_; }
    const std::vector<std::string>& owned() const { return owned_; }

  private:
    void Load();
    // The whole ledger, written beside the file and moved over it, so a kill
    // leaves either the old ledger or the new one.
    void Save() const;

    std::string path_;
    int64_t next_ = 1;
    std::vector<Payment> unsettled_;
    std::vector<std::string> owned_;
};

}  // namespace sdk::store
