#include "clap/ClapPluginWrapper.h"

namespace qvclap
{
namespace
{
// An audio effect without MIDI: no note ports either way. Answering (rather than not offering the
// extension) tells hosts that probe it the same thing explicitly.
uint32_t notePortsCount (const clap_plugin_t*, bool) { return 0; }

bool notePortsGet (const clap_plugin_t*, uint32_t, bool, clap_note_port_info_t*) { return false; }
} // namespace

const clap_plugin_note_ports_t notePortsExtension = { notePortsCount, notePortsGet };
} // namespace qvclap
