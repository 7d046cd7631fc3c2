#pragma once
// Opening a web address in the system's browser or store. Only http and https
// addresses are opened, and never through a shell: the address is a single
// argument of the system opener (xdg-open), so nothing in it can run a command.
// Anything else is refused with a log line.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// True when the opener was started. Refused: a scheme other than http or https
// (case-insensitive), no host, or spaces or control characters in the address.
bool OpenUrl(std::string_view url);
bool IsOpenableUrl(std::string_view url);

// Starts the opener with a checked address; returns whether it started. Tests
// and front ends replace it; an empty function restores the system one.
using UrlLauncher = std::function<bool(const std::string& url)>;
UrlLauncher SetUrlLauncher(UrlLauncher launcher);

}  // namespace engine
