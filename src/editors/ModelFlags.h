#pragma once

// The phone model flags (CTheme::GetFlags) that tell the editors' pages the phone's platform.
namespace ModelFlags
{
// The Windows Mobile model with ".cab" themes.
inline constexpr unsigned int WINDOWS_MOBILE = 0x8000;
// The S60 models with ".tdf" themes.
inline constexpr unsigned int S60 = 0x10000;
// The S60 model whose standby screen shows an active wallpaper.
inline constexpr unsigned int ACTIVE_WALLPAPER = 0x20000;
} // namespace ModelFlags
