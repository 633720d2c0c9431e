// Which device Com_Port n opens: COMn on Windows; elsewhere COM1-4 are /dev/ttyS0-3 and
// COM5-8 /dev/ttyUSB0-3, or $TORVEN_PORT_DIR/COMn when that variable is set.
#pragma once

#include <string>

namespace torven {

inline constexpr const char* kPortDirVariable = "TORVEN_PORT_DIR";

// The name for `com_port` (1..8) on the given system; empty for a number outside 1..8.
// `port_dir` empty: the system's own devices.
std::string port_name(int com_port, bool windows, const std::string& port_dir);

// The name on this system, from the environment, with a link followed to the device it
// names (a serial port must be opened at its real path).
std::string port_device(int com_port);

}  // namespace torven
