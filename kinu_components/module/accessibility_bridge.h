#pragma once

#include <chrono>

namespace kinu {

// Brings up the toolkit's accessibility bridge, through which assistive technology on a Linux
// desktop reads the module's controls, without letting a bus that is missing, slow or hung hold up
// the start. The bridge comes up the first time anything asks about accessibility (at the latest
// when the first page's controls are made), connecting on that thread to the bus and waiting for
// it with no bound. So the module asks the bus first (`SessionBusProbe`) and brings the bridge up
// itself: with the bus when it has answered, and without any bus otherwise, for the whole run,
// saying so in one log line ("No accessibility bridge: ..."). Call on the GUI thread. Elsewhere
// than on a Linux desktop there is no such bus and the bridge simply comes up.
namespace accessibilityBridge {

// How long the bus has, from the start of its probe, to answer.
inline constexpr std::chrono::milliseconds kBusAnswerTime{50};

// Starts asking the bus; the first call of the process does, later ones nothing. Needs no
// application object, so that the bus answers while the application is made.
void probeBus();

// Brings the bridge up now if the bus's answer is in (or there is no bus), without waiting;
// returns whether the bridge is up. Probes first if nothing has.
bool startIfBusAnswered();

// Brings the bridge up, waiting for the bus's answer until kBusAnswerTime from the probe's start
// has passed; without an answer by then the bridge comes up without a bus. Does nothing when the
// bridge is up already.
void start();

} // namespace accessibilityBridge

} // namespace kinu
