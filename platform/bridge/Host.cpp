/*
 * Puts a log line ahead of whatever a host's own `perform` does for the call.
 */
#include "platform/bridge/Host.h"

#include "platform/core/Log.h"

namespace glimmer {

void Host::call(const HostCall& call) {
  logDiagnostic("host: {}{}", call.method, call.argument ? " " + *call.argument : "");
  perform(call);
}

}  // namespace glimmer
