#pragma once
// Pieces every panel of the menu and of the run is built from.
#include <functional>
#include <string>

#include "engine/ui/ui_kit.hpp"

namespace game::panel_parts {

// A root canvas for one panel, hidden until its manager shows it, eased in
// each time it shows.
engine::Canvas& PanelCanvas(const std::string& name, int sortOrder, bool shown = false);
// Binds a click handler to a button; returns the button.
engine::Button& OnClick(engine::Button& button, std::function<void()> handler);
// A full-screen veil that darkens what lies below and stops pointers reaching it.
engine::Image& Veil(engine::GameObject& canvas, float alpha);
// The loading screen's backdrop, title and progress row (label, count, bar),
// the row centred `progressY` below the middle; returns the count label the
// loading code writes into.
engine::Text& LoadingScreen(engine::GameObject& canvas, float progressY);

}  // namespace game::panel_parts
