/*
 * Answers whether a network is there through a replaceable probe. IsNetworkReachable calls
 * whatever Probe holds; by default that is SystemProbe, which asks the JavaScript side in the web
 * build and elsewhere applies AnyUsableInterface to a list read anew on every call.
 */
#include "engine/device/NetworkReachability.h"

#include <algorithm>

#if defined(__EMSCRIPTEN__)
// web/library.js: the browser's online flag; under node, its list of interfaces.
extern "C" int driftwood_network_reachable();
#else
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#endif

namespace engine {

namespace {

bool SystemProbe() {
#if defined(__EMSCRIPTEN__)
  return driftwood_network_reachable() != 0;
#else
  return AnyUsableInterface(ListNetworkInterfaces());
#endif
}

ReachabilityProbe& Probe() {
  static ReachabilityProbe probe = SystemProbe;
  return probe;
}

}  // namespace

bool AnyUsableInterface(const std::vector<NetworkInterface>& interfaces) {
  return std::any_of(interfaces.begin(), interfaces.end(),
                     [](const NetworkInterface& i) { return i.up && !i.loopback && i.hasAddress; });
}

std::vector<NetworkInterface> ListNetworkInterfaces() {
  std::vector<NetworkInterface> out;
#if !defined(__EMSCRIPTEN__)
  ifaddrs* list = nullptr;
  // On failure the list stays empty, which AnyUsableInterface counts as unreachable.
  if (::getifaddrs(&list) != 0) return out;
  // getifaddrs gives one entry per address; merge them per interface name.
  for (ifaddrs* a = list; a; a = a->ifa_next) {
    if (!a->ifa_name) continue;
    auto it = std::find_if(out.begin(), out.end(),
                           [a](const NetworkInterface& i) { return i.name == a->ifa_name; });
    if (it == out.end()) {
      out.push_back({a->ifa_name});
      // push_back may move the elements, so the iterator is taken again.
      it = out.end() - 1;
    }
    // Flags add up over the entries of one name: an up entry without an IP address followed by an
    // IPv4 one gives up and hasAddress both true.
    it->up = it->up || (a->ifa_flags & IFF_UP) != 0;
    it->loopback = it->loopback || (a->ifa_flags & IFF_LOOPBACK) != 0;
    // ifa_addr can be null, so it is tested before its family is read.
    if (a->ifa_addr && (a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6))
      it->hasAddress = true;
  }
  ::freeifaddrs(list);
#endif
  return out;
}

bool IsNetworkReachable() {
  return Probe()();
}

ReachabilityProbe SetReachabilityProbe(ReachabilityProbe probe) {
  ReachabilityProbe previous = std::move(Probe());
  Probe() = probe ? std::move(probe) : ReachabilityProbe(SystemProbe);
  return previous;
}

}  // namespace engine
