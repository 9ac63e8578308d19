#pragma once

namespace platform {

// The window is laid out in Tahoma. Debian's fonts-wine carries a free Tahoma drawn to the
// same metrics in Wine's own folder, which fontconfig does not list, so the program adds
// it itself. A Tahoma the font system already knows is left as it is; without either,
// the font system's substitute for Tahoma is drawn.
void addLayoutFont();

} // namespace platform
