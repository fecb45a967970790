#pragma once
// A cross-promotion banner's button: opens its address when online; the
// address may be left empty.
#include <string>

#include "engine/core/component.hpp"

namespace game {

class UTMButton : public engine::Component {
  public:
    std::string _link;

    void _OnClick() const;
};

}  // namespace game
