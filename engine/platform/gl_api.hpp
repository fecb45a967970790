#pragma once
// The one place that includes the OpenGL ES 3.0 headers, so every file draws
// against the same API on Mesa and on a phone.
#include <GLES3/gl3.h>
