#pragma once

#include <optional>
#include <string>
#include <string_view>

// The host folder that stands for the device: $KORVALIS_ROOT when set, else
// $XDG_DATA_HOME/korvalis, else ~/.local/share/korvalis (the home folder from the user database
// when HOME is unset or empty).
std::string deviceRoot();

// Makes the root when it is missing, private to its owner (a root may lie in a shared folder
// such as /tmp), and the folders above it as usual; a root that exists is left as it is.
// False when there is no folder there afterwards.
bool makeDeviceRoot();

// Maps a device path such as "\Windows\Default.wav" to "<root>/Windows/Default.wav". A path
// that does not start with a separator, or that has a ".." component, is refused: nothing the
// program opens lies outside the root.
std::optional<std::string> hostPathFor(const char16_t* devicePath);

// UTF-16 to UTF-8, for host paths, the registry file and the desktop's message boxes, and
// back. Malformed sequences become U+FFFD.
std::string narrowText(const char16_t* text);
std::string narrowText(std::u16string_view text);
std::u16string widenText(const std::string& text);
