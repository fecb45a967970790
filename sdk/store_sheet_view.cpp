/*
 * Builds a purchase sheet once and then keeps it in step with the store by asking it for its
 * state. The builder creates the widgets, wires the buttons to the store and leaves the canvas
 * off; after that LateUpdate alone decides what shows. Presses go straight to the store, and their
 * effect comes back through the next LateUpdate. Both update methods rely on the pointers that the
 * builder fills in.
 */
#include "sdk/store_sheet_view.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/ui_kit.hpp"
#include "sdk/store.hpp"

namespace sdk::store {
namespace {

using engine::Color;
using engine::FontFace;
using engine::TextAnchor;
using engine::UiPlace;
namespace Kit = engine::UiKit;

// A store draws in its own colours, not in those of the game it sells for.
constexpr engine::UiStyle kStoreLook{
    .accent = {0.10f, 0.55f, 0.36f, 1.0f},
    .accentDeep = {0.05f, 0.42f, 0.27f, 1.0f},
    .panel = {0.97f, 0.97f, 0.98f, 1.0f},
    .panelEdge = {0.0f, 0.0f, 0.0f, 0.08f},
    .glass = {0.0f, 0.0f, 0.0f, 0.07f},
    .track = {0.0f, 0.0f, 0.0f, 0.10f},
    .text = {0.98f, 0.99f, 1.0f, 1.0f},
    .textDim = {0.36f, 0.39f, 0.44f, 1.0f},
    .ink = {1.0f, 1.0f, 1.0f, 1.0f},
    .shadow = {0.0f, 0.0f, 0.0f, 0.25f},
    .panelRadius = 32.0f,
    .buttonRadius = 18.0f,
};
// Dark text for the near-white panel, on which the style's own near-white text colour would be
// lost.
constexpr Color kInk{0.10f, 0.11f, 0.14f, 1.0f};
constexpr float kSheetHeight = 560.0f;
constexpr float kMargin = 40.0f;

}  // namespace

void StoreSheetView::Update() {
    // The phone's back key closes the sheet as CANCEL does.
    if (store->sheet() && engine::Input::GetButtonDown("Cancel")) store->Cancel();
}

// Copies the store's state into the widgets afresh on each call, so nothing has to tell the view
// that a sheet opened, changed or closed. With no product it returns before the labels are
// touched.
void StoreSheetView::LateUpdate() {
    const Product* product = store->sheet();
    canvas->SetEnabled(product != nullptr);
    if (!product) return;
    const float screen = canvas->GetComponent<engine::RectTransform>()->rect().width();
    // Keeps kMargin free on both sides, up to the widest sheet: a canvas 1000 wide gives 920, one
    // 1280 wide gives the smaller of 1100 and 1200. A width of zero falls back to kWidestSheet,
    // since the subtraction would make it negative.
    sheet->sizeDelta.x =
        std::min(kWidestSheet, screen > 0.0f ? screen - 2.0f * kMargin : kWidestSheet);
    titleLabel->text = product->title;
    priceLabel->text = product->price;
    accountLabel->text = store->settings().testAccount
                             ? "TEST ACCOUNT  \u00b7  NO MONEY CHANGES HANDS"
                             : "CHARGED TO YOUR STORE ACCOUNT";
    // The paying label lies in the same strip as the two buttons, so it and they are never active
    // together.
    const bool paying = store->paying();
    payingLabel->gameObject().SetActive(paying);
    cancelButton->gameObject().SetActive(!paying);
    confirmButton->gameObject().SetActive(!paying);
}

StoreSheetView& BuildStoreSheetView(Store& store) {
    engine::Engine::BuildScope scope(engine::Engine::Current());
    const Kit::StyleScope look(kStoreLook);
    engine::Canvas& canvas = Kit::CreateCanvas("Store Sheet", StoreSheetView::kSortOrder);
    engine::GameObject& root = canvas.gameObject();
    engine::DontDestroyOnLoad(root);
    auto& view = root.AddComponent<StoreSheetView>();
    view.store = &store;
    view.canvas = &canvas;

    auto& scrim = Kit::Element("Scrim", root, UiPlace::FullScreen()).AddComponent<engine::Image>();
    scrim.color = {0.0f, 0.0f, 0.0f, 0.55f};  // catches every press meant for the game

    engine::Image& panel = Kit::Panel(root,
                                      {{0.5f, 0},
                                       {0.5f, 0},
                                       {0.5f, 0},
                                       {0, kMargin},
                                       {StoreSheetView::kWidestSheet, kSheetHeight}},
                                      "Sheet");
    // Kept so that LateUpdate can refit the width; the height stays at kSheetHeight.
    view.sheet = panel.GetComponent<engine::RectTransform>();
    engine::GameObject& o = panel.gameObject();
    Kit::Label(o, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -28}, {-96, 40}}, "STORE", FontFace::BodyBold,
               26.0f, kStoreLook.accent, TextAnchor::MiddleLeft);
    // Shares its row with the STORE heading, one aligned left and the other right; bestFit lets
    // the longer wording shrink towards 14.
    view.accountLabel =
        &Kit::Label(o, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -28}, {-96, 40}}, "", FontFace::Body, 22.0f,
                    kStoreLook.textDim, TextAnchor::MiddleRight);
    view.accountLabel->settings.bestFit = true;
    view.accountLabel->settings.minSize = 14.0f;
    view.titleLabel = &Kit::Label(o, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -100}, {-96, 80}}, "",
                                  FontFace::Display, 68.0f, kInk, TextAnchor::MiddleLeft);
    view.titleLabel->settings.bestFit = true;
    view.titleLabel->settings.minSize = 36.0f;
    view.priceLabel = &Kit::Label(o, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -200}, {-96, 100}}, "",
                                  FontFace::Display, 96.0f, kInk, TextAnchor::MiddleLeft);

    view.cancelButton =
        &Kit::TextButton(o, {{0, 0}, {0.5f, 0}, {0.5f, 0}, {0, 48}, {-72, 128}}, "CANCEL", false);
    view.cancelButton->GetComponentInChildren<engine::Text>()->color = kInk;
    view.cancelButton->gameObject().SetName("Store Cancel");
    // The listener holds a reference to the caller's store, so the store must outlive this button.
    view.cancelButton->onClick.AddPersistentListener([&store] { store.Cancel(); });
    view.confirmButton =
        &Kit::TextButton(o, {{0.5f, 0}, {1, 0}, {0.5f, 0}, {0, 48}, {-72, 128}}, "CONFIRM", true);
    view.confirmButton->gameObject().SetName("Store Confirm");
    view.confirmButton->onClick.AddPersistentListener([&store] { store.Confirm(); });
    view.payingLabel = &Kit::Label(o, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 48}, {-96, 128}}, "PAYING...",
                                   FontFace::Display, 64.0f, kStoreLook.accent);
    // The labels are still blank and the scrim would darken the game, so nothing may show before
    // LateUpdate finds a product.
    canvas.SetEnabled(false);
    return view;
}

}  // namespace sdk::store
