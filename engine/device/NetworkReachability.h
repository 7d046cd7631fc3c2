#pragma once
// Whether the internet may be reachable: some network interface other than the
// loopback one is up and has an IPv4 or IPv6 address. No request is sent, so a
// true answer does not promise that a server answers.

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct NetworkInterface {
  std::string name;
  bool up = false;
  bool loopback = false;
  bool hasAddress = false;  // an IPv4 or IPv6 address
};

bool IsNetworkReachable();
// The rule on a list of interfaces.
bool AnyUsableInterface(const std::vector<NetworkInterface>& interfaces);
// The system's interfaces (empty where the platform cannot list them).
std::vector<NetworkInterface> ListNetworkInterfaces();

// Replaces the answer (tests playing offline, the browser front end); an empty
// function restores the system check.
using ReachabilityProbe = std::function<bool()>;
ReachabilityProbe SetReachabilityProbe(ReachabilityProbe probe);

}  // namespace engine
