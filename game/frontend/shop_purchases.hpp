#pragma once
// The shop's priced cards, bought through the store. A payment the store has
// taken is granted in one profile transaction (its coins, its cars, "NO ADS"
// and the payment's token) and only then settled with the store, so a game
// killed in between is given the payment again at its next launch, and the
// token keeps it from being granted twice. A restore gives back what the
// account bought once (no coins again). Every answer reads as a notice.
#include <vector>

#include "engine/core/subsystem.hpp"
#include "game/frontend/shop_offers.hpp"

namespace engine {
class Engine;
}
namespace sdk::store {
class Store;
struct Payment;
}  // namespace sdk::store

namespace game {

class ShopPurchases final : public engine::Subsystem {
  public:
    // Every priced offer must name a product of the store's: one that does not
    // stops the game, naming it. Takes the payments a stopped game never granted.
    static ShopPurchases& Install(engine::Engine& engine, sdk::store::Store& store,
                                  std::vector<ShopOffer> offers);
    static ShopPurchases* Find();

    ShopPurchases(sdk::store::Store& store, std::vector<ShopOffer> offers);

    // A priced card's button: the store's sheet, then the grant or why not.
    void Buy(const ShopOffer& offer);
    void Restore();
    // "NO ADS" bought: its card no longer sells it.
    static bool Owned(const ShopOffer& offer);
    // The price the store asks, as it writes it.
    std::string PriceOf(const ShopOffer& offer) const;

    const std::vector<ShopOffer>& offers() const { return offers_; }

  private:
    const ShopOffer* OfferFor(const std::string& product) const;
    void Grant(const sdk::store::Payment& payment);
    // What a product bought once leaves the player: its cars and "NO ADS".
    static void Keep(const ShopOffer& offer);

    sdk::store::Store& store_;
    std::vector<ShopOffer> offers_;
};

}  // namespace game
