#pragma once
// The game's interface icons, drawn from circles, boxes, strokes and polygons.
// Each stands wherever the interface kit asks for an icon.
#include <span>

#include "engine/ui/icons.hpp"

namespace content {

namespace icon_shapes {
inline constexpr int kCount = 24;
extern const engine::IconShape kAll[kCount];  // registered with the interface at start-up
}  // namespace icon_shapes

class Icon : public engine::IconId {
  public:
    static const Icon Coin;
    static const Icon Star;
    static const Icon NitroFlame;
    static const Icon Brake;
    static const Icon ArrowLeft;
    static const Icon ArrowRight;
    static const Icon Pause;
    static const Icon Camera;
    static const Icon Lock;
    static const Icon Gear;
    static const Icon Car;
    static const Icon Cart;
    static const Icon Gift;
    static const Icon Play;
    static const Icon Close;
    static const Icon Check;
    static const Icon Volume;
    static const Icon Tilt;
    // Piles of two to five coins, for amounts on offer.
    static const Icon CoinPile2;
    static const Icon CoinPile3;
    static const Icon CoinPile4;
    static const Icon CoinPile5;
    static const Icon Trophy;
    // The run's horn button.
    static const Icon Horn;
    // Coin itself for one, a pile for two to five.
    static Icon CoinPile(int coins);

    // Every one of them, in the order above.
    static std::span<const Icon> All();

    constexpr explicit Icon(const engine::IconShape& shape) : IconId(shape) {}
};

inline constexpr Icon Icon::Coin{icon_shapes::kAll[0]};
inline constexpr Icon Icon::Star{icon_shapes::kAll[1]};
inline constexpr Icon Icon::NitroFlame{icon_shapes::kAll[2]};
inline constexpr Icon Icon::Brake{icon_shapes::kAll[3]};
inline constexpr Icon Icon::ArrowLeft{icon_shapes::kAll[4]};
inline constexpr Icon Icon::ArrowRight{icon_shapes::kAll[5]};
inline constexpr Icon Icon::Pause{icon_shapes::kAll[6]};
inline constexpr Icon Icon::Camera{icon_shapes::kAll[7]};
inline constexpr Icon Icon::Lock{icon_shapes::kAll[8]};
inline constexpr Icon Icon::Gear{icon_shapes::kAll[9]};
inline constexpr Icon Icon::Car{icon_shapes::kAll[10]};
inline constexpr Icon Icon::Cart{icon_shapes::kAll[11]};
inline constexpr Icon Icon::Gift{icon_shapes::kAll[12]};
inline constexpr Icon Icon::Play{icon_shapes::kAll[13]};
inline constexpr Icon Icon::Close{icon_shapes::kAll[14]};
inline constexpr Icon Icon::Check{icon_shapes::kAll[15]};
inline constexpr Icon Icon::Volume{icon_shapes::kAll[16]};
inline constexpr Icon Icon::Tilt{icon_shapes::kAll[17]};
inline constexpr Icon Icon::CoinPile2{icon_shapes::kAll[18]};
inline constexpr Icon Icon::CoinPile3{icon_shapes::kAll[19]};
inline constexpr Icon Icon::CoinPile4{icon_shapes::kAll[20]};
inline constexpr Icon Icon::CoinPile5{icon_shapes::kAll[21]};
inline constexpr Icon Icon::Trophy{icon_shapes::kAll[22]};
inline constexpr Icon Icon::Horn{icon_shapes::kAll[23]};
inline Icon Icon::CoinPile(int coins) {
    constexpr const Icon* kPiles[] = {&Coin, &CoinPile2, &CoinPile3, &CoinPile4, &CoinPile5};
    return *kPiles[coins < 1 ? 0 : (coins > 5 ? 4 : coins - 1)];
}

}  // namespace content
