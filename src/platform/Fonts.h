#pragma once

// The font that the program brings with it, and the families that screens ask
// for by name, which it stands in for wherever this system lacks them.
namespace Fonts {
inline constexpr const char *bundled = "Noto Sans CJK SC";
// Makes the bundled font the application's, at `pixelSize`, and the stand-in for
// the named families.
void install(int pixelSize);
} // namespace Fonts
