// Stands where an app file would, and reaches for a backend.
#include "engine/backends/gl_renderer.h"
