#pragma once
// Close calls that follow each other closely chain: while each comes within
// the window of the one before, it pays one time more than the last, up to the
// cap (x2, x3 ... x5); a window without one breaks the chain.
#include <toml++/toml.h>

#include <string>

#include "game/base/run_setup.hpp"

namespace game {

class CloseCallChain {
  public:
    CloseCallChainRules rules;

    // Scaled seconds pass; the chain breaks once its window has gone by.
    void Tick(float dt);
    // A close call: the chain grows, or a new one starts at one.
    void Count();

    int length() const { return length_; }
    // What the last close call paid, times over; 0 with no chain.
    int multiplier() const;
    // The share of the window still left before the chain breaks, 1 to 0.
    float windowLeft() const;
    // Pays earned beyond one per close call: the chains' extra.
    int bonusPays() const { return bonus_; }
    // The longest chain so far.
    int longest() const { return longest_; }

  private:
    int length_ = 0;
    float since_s_ = 0.0f;
    int bonus_ = 0;
    int longest_ = 0;
};

// closeCallChainSeconds and closeCallChainCap (whole) under [rewards] in the
// tuning, whose range table bounds them; a missing value keeps its default,
// one of the wrong kind stops the game naming the file and line.
CloseCallChainRules ReadCloseCallChain(const toml::table& tuning,
                                       const std::string& fileName = "tuning.toml");

}  // namespace game
