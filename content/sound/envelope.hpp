#pragma once
// The loudness shape of a note: a linear attack, an exponential fall to the
// sustain level while held, and a release that reaches exact silence.

namespace content {

struct Adsr {
    float attack = 0.005f;  // seconds from silence to full level
    float decay = 0.1f;     // seconds to fall (almost all the way) to sustain
    float sustain = 1.0f;   // level while held, 0..1
    float release = 0.05f;  // seconds from the end of the gate to silence

    // Level at t seconds into a note held for `gate` seconds.
    float Level(float t, float gate) const;
    float Length(float gate) const { return gate + release; }
};

}  // namespace content
