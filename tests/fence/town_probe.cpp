// Stands where a town file would, and reaches for a backend.
#include "engine/backends/gl_renderer.h"
