#pragma once
// Draws the store's purchase sheet with the interface toolkit, in the store's
// own light look: a sheet rising from the bottom of the screen with the
// product, its price, whether the account is a test one, CANCEL and CONFIRM,
// then "PAYING..." while the payment goes through. A scrim under it catches
// every press meant for the game; the back key cancels, as on a phone.
#include <climits>

#include "engine/core/component.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace sdk::store {

class Store;

class StoreSheetView : public engine::Component {
  public:
    // Over the game's canvases, under an advertisement's banner and card.
    static constexpr int kSortOrder = INT_MAX - 2;
    static constexpr float kWidestSheet = 1100.0f;

    Store* store = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::RectTransform* sheet = nullptr;
    engine::Text* titleLabel = nullptr;
    engine::Text* priceLabel = nullptr;
    engine::Text* accountLabel = nullptr;
    engine::Text* payingLabel = nullptr;
    engine::Button* cancelButton = nullptr;
    engine::Button* confirmButton = nullptr;

    void Update() override;
    // After Update and the routines, so the frame draws the sheet as it now is.
    void LateUpdate() override;
};

// Builds the view's persistent objects, hidden until the store shows a sheet.
StoreSheetView& BuildStoreSheetView(Store& store);

}  // namespace sdk::store
