/*  The subset of the CLAP 1.2.10 binary interface that this plug-in and our test host use.

    Plain C declarations, usable from C and C++. Every layout is pinned with static assertions
    (x86-64 LP64), so a wrong field order fails at compile time instead of inside a host.
*/
#pragma once

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
    /* C++ has static_assert and alignof as keywords, while the C branch uses the underscore
       spellings, so neither language needs an extra header. Both names must exist before the
       layout checks at the end of the header expand them. */
    #define CLAP_ABI_STATIC_ASSERT(cond, msg) static_assert (cond, msg)
    #define CLAP_ABI_ALIGNOF(type) alignof (type)
extern "C" {
#else
    /* These two keywords arrived with C11, so a C compiler needs that standard or accepts them as
       an extension. */
    #define CLAP_ABI_STATIC_ASSERT(cond, msg) _Static_assert (cond, msg)
    #define CLAP_ABI_ALIGNOF(type) _Alignof (type)
#endif

/* ---- versioning and basic types ---- */

typedef struct clap_version
{
    /* Three 32-bit fields make 12 bytes with alignment 4. A struct that puts this version first
       and a pointer next therefore gets 4 bytes of padding, and the pointer lands at offset 16. */
    uint32_t major;
    uint32_t minor;
    uint32_t revision;
} clap_version_t;

#define CLAP_VERSION_MAJOR 1u
#define CLAP_VERSION_MINOR 2u
#define CLAP_VERSION_REVISION 10u
/* A brace list works as an initialiser, as in a static entry or descriptor table, but C does not
   accept it on the right of a plain assignment. */
#define CLAP_VERSION_INIT { CLAP_VERSION_MAJOR, CLAP_VERSION_MINOR, CLAP_VERSION_REVISION }

/** 0.x versions were pre-releases; every 1.x module works with every 1.y host. */
static inline bool clap_version_is_compatible (clap_version_t v) { return v.major >= 1; }

typedef uint32_t clap_id;
/* The top value is reserved to mean "no id", so 0 remains an ordinary, valid id. */
#define CLAP_INVALID_ID UINT32_MAX

/* Enumerators are constant expressions in both C and C++, which the array members below require; a
   const int could not size a struct member in C. The sizes count bytes, including the terminating
   null. */
enum
{
    CLAP_NAME_SIZE = 256,
    CLAP_PATH_SIZE = 1024
};

/* Beats and seconds are signed fixed-point numbers with 31 fractional bits. 1.5 beats is stored as
   1.5 * 2147483648 = 3221225472, and dividing by the factor gives 1.5 back. */
typedef int64_t clap_beattime;
typedef int64_t clap_sectime;
/* The LL suffix matters: shifting a plain 32-bit int by 31 would reach the sign bit instead of
   giving positive 2147483648. */
#define CLAP_BEATTIME_FACTOR (1LL << 31)
#define CLAP_SECTIME_FACTOR (1LL << 31)

/* ---- entry, factory, descriptor ---- */

typedef struct clap_plugin_entry
{
    /* The version comes first so that a reader can check compatibility before relying on the
       fields behind it. */
    clap_version_t clap_version;
    /* A host calls init successfully before it asks for a factory, and deinit once it has finished
       with the module. A false result means the module cannot be used. */
    bool (*init) (const char* plugin_path);
    void (*deinit) (void);
    /* The result is untyped because the id decides what it points to: the caller casts it to the
       struct that belongs to that id. An unknown id gives null. */
    const void* (*get_factory) (const char* factory_id);
} clap_plugin_entry_t;

/* Ids are compared by their characters, not by address, since host and plug-in are separate
   binaries with their own copies of the string. This one pairs with clap_plugin_factory_t. */
#define CLAP_PLUGIN_FACTORY_ID "clap.plugin-factory"

typedef struct clap_plugin_descriptor
{
    clap_version_t clap_version;
    /* The same text comes back as plugin_id in create_plugin, and hosts store it in projects, so
       changing it makes saved sessions lose the plug-in. */
    const char* id;
    const char* name;
    const char* vendor;
    const char* url;
    const char* manual_url;
    const char* support_url;
    const char* version;
    const char* description;
    const char* const* features; /* NULL-terminated, never NULL itself */
} clap_plugin_descriptor_t;

#define CLAP_PLUGIN_FEATURE_AUDIO_EFFECT "audio-effect"

/* Function pointers below name these structs before their definitions. Without the forward
   declarations, C would give a struct first named in a parameter list the scope of that prototype
   alone, making it a different type from the later one. */
struct clap_host;
struct clap_process;

typedef struct clap_plugin
{
    const clap_plugin_descriptor_t* desc;
    /* Callbacks receive just the clap_plugin pointer, so the implementation keeps the address of
       its own object here and casts it back on entry. */
    void* plugin_data;
    /* The calls nest: init, activate, start_processing, any number of process calls,
       stop_processing, deactivate, destroy. init runs once, before the other callbacks, and is the
       place to query host extensions. */
    bool (*init) (const struct clap_plugin* plugin);
    void (*destroy) (const struct clap_plugin* plugin);
    /* The sample rate and block limits hold until deactivate, so buffers can be allocated here for
       max_frames_count and process need not allocate. Activation belongs to the main thread;
       starting, stopping and processing belong to the audio thread. */
    bool (*activate) (const struct clap_plugin* plugin, double sample_rate, uint32_t min_frames_count, uint32_t max_frames_count);
    void (*deactivate) (const struct clap_plugin* plugin);
    bool (*start_processing) (const struct clap_plugin* plugin);
    void (*stop_processing) (const struct clap_plugin* plugin);
    /* This clears processing state such as filters, delay lines and voices, but parameter values
       stay as they are. */
    void (*reset) (const struct clap_plugin* plugin);
    /* The result is one of the CLAP_PROCESS_ values. Plain int32_t stands here because
       clap_process_status, the same type, is declared further down. */
    int32_t (*process) (const struct clap_plugin* plugin, const struct clap_process* process);
    /* The id selects a table of functions, and null means unsupported. The host keeps the pointer,
       so the table must live as long as the plug-in; static const tables meet that. */
    const void* (*get_extension) (const struct clap_plugin* plugin, const char* id);
    /* This is the host's answer to request_callback, and the way for other threads to hand work to
       the main thread. */
    void (*on_main_thread) (const struct clap_plugin* plugin);
} clap_plugin_t;

typedef struct clap_host
{
    clap_version_t clap_version;
    /* This belongs to the host and mirrors plugin_data. A plug-in passes the clap_host pointer
       back unchanged and leaves this field alone. */
    void* host_data;
    const char* name;
    const char* vendor;
    const char* url;
    const char* version;
    /* A plug-in may call this from its init onwards, not while create_plugin is still running. */
    const void* (*get_extension) (const struct clap_host* host, const char* extension_id);
    /* The three requests may come from any thread and return at once. They only ask: the host
       later deactivates and reactivates, resumes processing, or calls on_main_thread at a time of
       its choosing. */
    void (*request_restart) (const struct clap_host* host);
    void (*request_process) (const struct clap_host* host);
    void (*request_callback) (const struct clap_host* host);
} clap_host_t;

typedef struct clap_plugin_factory
{
    uint32_t (*get_plugin_count) (const struct clap_plugin_factory* factory);
    /* Indices run from 0 to get_plugin_count - 1. The descriptor stays owned by the plug-in
       module, so the host does not free it. */
    const clap_plugin_descriptor_t* (*get_plugin_descriptor) (const struct clap_plugin_factory* factory, uint32_t index);
    /* Creation goes by id rather than index, so the order of the list may change between builds.
       Null reports failure; otherwise the instance lives until its own destroy is called. */
    const clap_plugin_t* (*create_plugin) (const struct clap_plugin_factory* factory, const clap_host_t* host, const char* plugin_id);
} clap_plugin_factory_t;

/* ---- events ---- */

#define CLAP_CORE_EVENT_SPACE_ID 0

typedef struct clap_event_header
{
    /* The size covers the whole event, header included: 40 for a note, 56 for a parameter value.
       With it, a reader can copy or skip an event whose type it does not know. */
    uint32_t size;
    /* The time is a sample offset from the start of the current block, so in a block of 512 frames
       it lies from 0 to 511. */
    uint32_t time;
    /* Type numbers have meaning only within their space. Compare this with
       CLAP_CORE_EVENT_SPACE_ID before switching on type, or another space's event 5 would be read
       as a parameter value. */
    uint16_t space_id;
    uint16_t type;
    uint32_t flags;
} clap_event_header_t;

enum
{
    CLAP_EVENT_IS_LIVE = 1 << 0,
    CLAP_EVENT_DONT_RECORD = 1 << 1
};

enum
{
    /* Several types share one struct: 0 to 3 use clap_event_note_t, and 7 and 8 use
       clap_event_param_gesture_t. The numbers are part of the binary interface and must not be
       reordered. */
    CLAP_EVENT_NOTE_ON = 0,
    CLAP_EVENT_NOTE_OFF = 1,
    CLAP_EVENT_NOTE_CHOKE = 2,
    CLAP_EVENT_NOTE_END = 3,
    CLAP_EVENT_NOTE_EXPRESSION = 4,
    CLAP_EVENT_PARAM_VALUE = 5,
    CLAP_EVENT_PARAM_MOD = 6,
    CLAP_EVENT_PARAM_GESTURE_BEGIN = 7,
    CLAP_EVENT_PARAM_GESTURE_END = 8,
    CLAP_EVENT_TRANSPORT = 9,
    CLAP_EVENT_MIDI = 10,
    CLAP_EVENT_MIDI_SYSEX = 11,
    CLAP_EVENT_MIDI2 = 12
};

typedef struct clap_event_note
{
    /* The header has to be the first member, as in the other event structs, so that a pointer to
       the event and a pointer to its header are interchangeable by a cast. */
    clap_event_header_t header;
    /* The note address fields are signed because -1 is the wildcard. A note-off with key 60 and
       note_id -1 matches by key, whatever the note's id. */
    int32_t note_id;
    int16_t port_index;
    int16_t channel;
    /* The key ends at byte 26, and 6 bytes of padding bring the double to offset 32. */
    int16_t key;
    double velocity;
} clap_event_note_t;

typedef struct clap_event_param_value
{
    clap_event_header_t header;
    clap_id param_id;
    /* This is the pointer the plug-in published in clap_param_info, returned to save a lookup. It
       can be null, in which case param_id is the way to find the parameter. */
    void* cookie;
    /* With -1 in note_id, port_index, channel and key the change applies to the whole parameter;
       other values narrow it to matching notes. */
    int32_t note_id;
    int16_t port_index;
    int16_t channel;
    int16_t key;
    /* The value is in the parameter's own units, between min_value and max_value, not scaled to
       0..1. */
    double value;
} clap_event_param_value_t;

typedef struct clap_event_param_mod
{
    clap_event_header_t header;
    clap_id param_id;
    void* cookie;
    int32_t note_id;
    int16_t port_index;
    int16_t channel;
    int16_t key;
    /* The amount is an offset on top of the parameter value and does not replace it. With a value
       of 0.5 and an amount of 0.2 the parameter sounds at 0.7, while the value to save and display
       stays 0.5. */
    double amount;
} clap_event_param_mod_t;

typedef struct clap_event_param_gesture
{
    clap_event_header_t header;
    /* A begin and an end event with the same id bracket a user's drag, so the host can record the
       values between them as one edit. */
    clap_id param_id;
} clap_event_param_gesture_t;

enum
{
    /* Bits 0 to 3 say which fields of the transport event hold usable data; bits 4 to 7 describe
       the playback state. The tempo, for instance, means something only when bit 0 is set. */
    CLAP_TRANSPORT_HAS_TEMPO = 1 << 0,
    CLAP_TRANSPORT_HAS_BEATS_TIMELINE = 1 << 1,
    CLAP_TRANSPORT_HAS_SECONDS_TIMELINE = 1 << 2,
    CLAP_TRANSPORT_HAS_TIME_SIGNATURE = 1 << 3,
    CLAP_TRANSPORT_IS_PLAYING = 1 << 4,
    CLAP_TRANSPORT_IS_RECORDING = 1 << 5,
    CLAP_TRANSPORT_IS_LOOP_ACTIVE = 1 << 6,
    CLAP_TRANSPORT_IS_WITHIN_PRE_ROLL = 1 << 7
};

typedef struct clap_event_transport
{
    clap_event_header_t header;
    /* These are the CLAP_TRANSPORT_ bits and are separate from header.flags, which holds the
       general event bits. */
    uint32_t flags;
    /* This is fixed point, not a count of whole beats: beat 4 arrives as 4 * 2147483648 =
       8589934592. Convert to double before dividing, or the fraction is lost. */
    clap_beattime song_pos_beats;
    clap_sectime song_pos_seconds;
    double tempo;
    /* The tempo changes by this much per sample until the next transport event: 120 bpm with an
       increment of 0.001 reaches 120.1 after 100 samples. */
    double tempo_inc;
    clap_beattime loop_start_beats;
    clap_beattime loop_end_beats;
    clap_sectime loop_start_seconds;
    clap_sectime loop_end_seconds;
    clap_beattime bar_start;
    int32_t bar_number;
    uint16_t tsig_num;
    uint16_t tsig_denom;
} clap_event_transport_t;

typedef struct clap_event_midi
{
    clap_event_header_t header;
    uint16_t port_index;
    /* A short MIDI message fits in three bytes: status and up to two data bytes. The fields end at
       byte 21 and the struct rounds up to 24. */
    uint8_t data[3];
} clap_event_midi_t;

typedef struct clap_input_events
{
    void* ctx;
    /* Valid indices for get run from 0 to size - 1, and events come in order of time, so one
       forward pass can split the block at each change. The events belong to the host and are not
       to be kept after the call. */
    uint32_t (*size) (const struct clap_input_events* list);
    const clap_event_header_t* (*get) (const struct clap_input_events* list, uint32_t index);
} clap_input_events_t;

typedef struct clap_output_events
{
    void* ctx;
    /* The host takes its own copy, so the event may be a local variable. False means it was not
       accepted. Events are to be pushed in time order. */
    bool (*try_push) (const struct clap_output_events* list, const clap_event_header_t* event);
} clap_output_events_t;

/* ---- processing ---- */

typedef struct clap_audio_buffer
{
    /* Samples are addressed as data32[channel][frame]. The buffer carries either 32-bit or 64-bit
       data, and 64-bit is used only on ports that declare support for it. */
    float** data32;
    double** data64;
    uint32_t channel_count;
    uint32_t latency;
    /* Bit n set means channel n holds one value for the whole block, so a stereo buffer with both
       channels constant has mask 3. It is a hint: the samples must still be written in full. */
    uint64_t constant_mask;
} clap_audio_buffer_t;

enum
{
    CLAP_PROCESS_ERROR = 0,
    CLAP_PROCESS_CONTINUE = 1,
    CLAP_PROCESS_CONTINUE_IF_NOT_QUIET = 2,
    CLAP_PROCESS_TAIL = 3,
    CLAP_PROCESS_SLEEP = 4
};
/* The status crosses the binary interface as a fixed 32-bit integer, so it does not depend on the
   size a compiler picks for an enum. */
typedef int32_t clap_process_status;

typedef struct clap_process
{
    /* The counter advances with the processed frames and is -1 when the host has none. */
    int64_t steady_time;
    uint32_t frames_count;
    /* Null means the host offers no transport for this block, so test it before reading tempo or
       position. */
    const clap_event_transport_t* transport;
    const clap_audio_buffer_t* audio_inputs;
    /* Outputs are not const because the plug-in fills in their constant_mask. An output channel
       may share memory with an input channel, so read a sample before overwriting it. */
    clap_audio_buffer_t* audio_outputs;
    uint32_t audio_inputs_count;
    uint32_t audio_outputs_count;
    const clap_input_events_t* in_events;
    const clap_output_events_t* out_events;
} clap_process_t;

/* ---- extension: audio ports ---- */

#define CLAP_EXT_AUDIO_PORTS "clap.audio-ports"
#define CLAP_PORT_MONO "mono"
#define CLAP_PORT_STEREO "stereo"

enum
{
    CLAP_AUDIO_PORT_IS_MAIN = 1 << 0,
    CLAP_AUDIO_PORT_SUPPORTS_64BITS = 1 << 1,
    CLAP_AUDIO_PORT_PREFERS_64BITS = 1 << 2,
    CLAP_AUDIO_PORT_REQUIRES_COMMON_SAMPLE_SIZE = 1 << 3
};

enum
{
    /* Names may be rescanned at any time; the other bits change the port layout and need the
       plug-in to be deactivated first. */
    CLAP_AUDIO_PORTS_RESCAN_NAMES = 1 << 0,
    CLAP_AUDIO_PORTS_RESCAN_FLAGS = 1 << 1,
    CLAP_AUDIO_PORTS_RESCAN_CHANNEL_COUNT = 1 << 2,
    CLAP_AUDIO_PORTS_RESCAN_PORT_TYPE = 1 << 3,
    CLAP_AUDIO_PORTS_RESCAN_IN_PLACE_PAIR = 1 << 4,
    CLAP_AUDIO_PORTS_RESCAN_LIST = 1 << 5
};

typedef struct clap_audio_port_info
{
    clap_id id;
    char name[CLAP_NAME_SIZE];
    uint32_t flags;
    uint32_t channel_count;
    const char* port_type;
    /* Holds the id of the port in the other direction that may share its buffer, or
       CLAP_INVALID_ID for none. */
    clap_id in_place_pair;
} clap_audio_port_info_t;

typedef struct clap_plugin_audio_ports
{
    uint32_t (*count) (const clap_plugin_t* plugin, bool is_input);
    /* The port extensions share this pattern: count gives the limit, get fills the caller's struct
       for an index below it and returns false otherwise. Inputs and outputs are numbered
       separately. */
    bool (*get) (const clap_plugin_t* plugin, uint32_t index, bool is_input, clap_audio_port_info_t* info);
} clap_plugin_audio_ports_t;

typedef struct clap_host_audio_ports
{
    bool (*is_rescan_flag_supported) (const clap_host_t* host, uint32_t flag);
    void (*rescan) (const clap_host_t* host, uint32_t flags);
} clap_host_audio_ports_t;

/* ---- extension: audio ports configurations ---- */

#define CLAP_EXT_AUDIO_PORTS_CONFIG "clap.audio-ports-config"

typedef struct clap_audio_ports_config
{
    clap_id id;
    char name[CLAP_NAME_SIZE];
    uint32_t input_port_count;
    uint32_t output_port_count;
    bool has_main_input;
    uint32_t main_input_channel_count;
    const char* main_input_port_type;
    bool has_main_output;
    uint32_t main_output_channel_count;
    const char* main_output_port_type;
} clap_audio_ports_config_t;

typedef struct clap_plugin_audio_ports_config
{
    uint32_t (*count) (const clap_plugin_t* plugin);
    bool (*get) (const clap_plugin_t* plugin, uint32_t index, clap_audio_ports_config_t* config);
    /* This takes the config's id, not its index, and is called only while the plug-in is
       deactivated, since it replaces the port layout. */
    bool (*select) (const clap_plugin_t* plugin, clap_id config_id);
} clap_plugin_audio_ports_config_t;

typedef struct clap_host_audio_ports_config
{
    void (*rescan) (const clap_host_t* host);
} clap_host_audio_ports_config_t;

/* ---- extension: note ports ---- */

#define CLAP_EXT_NOTE_PORTS "clap.note-ports"

typedef struct clap_note_port_info
{
    clap_id id;
    /* The supported dialects form a bit mask, while the preferred field holds a single one of
       those bits. */
    uint32_t supported_dialects;
    uint32_t preferred_dialect;
    char name[CLAP_NAME_SIZE];
} clap_note_port_info_t;

typedef struct clap_plugin_note_ports
{
    uint32_t (*count) (const clap_plugin_t* plugin, bool is_input);
    bool (*get) (const clap_plugin_t* plugin, uint32_t index, bool is_input, clap_note_port_info_t* info);
} clap_plugin_note_ports_t;

/* ---- extension: params ---- */

#define CLAP_EXT_PARAMS "clap.params"

enum
{
    CLAP_PARAM_IS_STEPPED = 1 << 0,
    CLAP_PARAM_IS_PERIODIC = 1 << 1,
    CLAP_PARAM_IS_HIDDEN = 1 << 2,
    CLAP_PARAM_IS_READONLY = 1 << 3,
    CLAP_PARAM_IS_BYPASS = 1 << 4,
    CLAP_PARAM_IS_AUTOMATABLE = 1 << 5,
    CLAP_PARAM_IS_AUTOMATABLE_PER_NOTE_ID = 1 << 6,
    CLAP_PARAM_IS_AUTOMATABLE_PER_KEY = 1 << 7,
    CLAP_PARAM_IS_AUTOMATABLE_PER_CHANNEL = 1 << 8,
    CLAP_PARAM_IS_AUTOMATABLE_PER_PORT = 1 << 9,
    CLAP_PARAM_IS_MODULATABLE = 1 << 10,
    CLAP_PARAM_IS_MODULATABLE_PER_NOTE_ID = 1 << 11,
    CLAP_PARAM_IS_MODULATABLE_PER_KEY = 1 << 12,
    CLAP_PARAM_IS_MODULATABLE_PER_CHANNEL = 1 << 13,
    CLAP_PARAM_IS_MODULATABLE_PER_PORT = 1 << 14,
    /* Changes to a parameter with this bit must reach the plug-in through process, so the host has
       to wake a sleeping plug-in to deliver them. */
    CLAP_PARAM_REQUIRES_PROCESS = 1 << 15,
    CLAP_PARAM_IS_ENUM = 1 << 16
};

enum
{
    CLAP_PARAM_RESCAN_VALUES = 1 << 0,
    CLAP_PARAM_RESCAN_TEXT = 1 << 1,
    CLAP_PARAM_RESCAN_INFO = 1 << 2,
    /* The first three bits allow a refresh while running. This one invalidates the whole list,
       including ids and cookies, and needs a deactivated plug-in. */
    CLAP_PARAM_RESCAN_ALL = 1 << 3
};

enum
{
    CLAP_PARAM_CLEAR_ALL = 1 << 0,
    CLAP_PARAM_CLEAR_AUTOMATIONS = 1 << 1,
    CLAP_PARAM_CLEAR_MODULATIONS = 1 << 2
};

typedef struct clap_param_info
{
    /* Automation and saved projects refer to this id, so it must stay the same between releases
       even if the parameter's index moves. */
    clap_id id;
    uint32_t flags;
    void* cookie;
    char name[CLAP_NAME_SIZE];
    char module[CLAP_PATH_SIZE];
    double min_value;
    double max_value;
    double default_value;
} clap_param_info_t;

typedef struct clap_plugin_params
{
    uint32_t (*count) (const clap_plugin_t* plugin);
    /* This is the one call here that takes a list index; the calls after it take param_id. Mixing
       them up goes unnoticed as long as ids happen to equal indices. */
    bool (*get_info) (const clap_plugin_t* plugin, uint32_t param_index, clap_param_info_t* info);
    bool (*get_value) (const clap_plugin_t* plugin, clap_id param_id, double* out_value);
    /* The capacity counts the terminating null, so a buffer of 32 holds at most 31 characters. */
    bool (*value_to_text) (const clap_plugin_t* plugin, clap_id param_id, double value, char* out_buffer, uint32_t capacity);
    bool (*text_to_value) (const clap_plugin_t* plugin, clap_id param_id, const char* text, double* out_value);
    /* This carries parameter events in both directions when process is not running, and the two
       never overlap. It comes on the audio thread while the plug-in is active, otherwise on the
       main thread. */
    void (*flush) (const clap_plugin_t* plugin, const clap_input_events_t* in, const clap_output_events_t* out);
} clap_plugin_params_t;

typedef struct clap_host_params
{
    void (*rescan) (const clap_host_t* host, uint32_t flags);
    void (*clear) (const clap_host_t* host, clap_id param_id, uint32_t flags);
    void (*request_flush) (const clap_host_t* host);
} clap_host_params_t;

/* ---- extension: state ---- */

#define CLAP_EXT_STATE "clap.state"

typedef struct clap_istream
{
    void* ctx;
    /* A read may deliver less than was asked, so callers loop: after 600 of 1000 bytes the next
       call asks for 400 at buffer + 600. */
    int64_t (*read) (const struct clap_istream* stream, void* buffer, uint64_t size); /* 0 = end, -1 = error */
} clap_istream_t;

typedef struct clap_ostream
{
    void* ctx;
    /* Writes can be partial too. Advance by the returned count and repeat until nothing is left. */
    int64_t (*write) (const struct clap_ostream* stream, const void* buffer, uint64_t size); /* -1 = error */
} clap_ostream_t;

typedef struct clap_plugin_state
{
    bool (*save) (const clap_plugin_t* plugin, const clap_ostream_t* stream);
    bool (*load) (const clap_plugin_t* plugin, const clap_istream_t* stream);
} clap_plugin_state_t;

typedef struct clap_host_state
{
    void (*mark_dirty) (const clap_host_t* host);
} clap_host_state_t;

/* ---- extension: latency ---- */

#define CLAP_EXT_LATENCY "clap.latency"

typedef struct clap_plugin_latency
{
    uint32_t (*get) (const clap_plugin_t* plugin);
} clap_plugin_latency_t;

typedef struct clap_host_latency
{
    /* The latency may change only during activate, so an active plug-in first calls
       request_restart and reports the new value on reactivation. */
    void (*changed) (const clap_host_t* host);
} clap_host_latency_t;

/* ---- extension: tail ---- */

#define CLAP_EXT_TAIL "clap.tail"

typedef struct clap_plugin_tail
{
    uint32_t (*get) (const clap_plugin_t* plugin); /* >= INT32_MAX means infinite */
} clap_plugin_tail_t;

typedef struct clap_host_tail
{
    void (*changed) (const clap_host_t* host);
} clap_host_tail_t;

/* ---- extension: render ---- */

#define CLAP_EXT_RENDER "clap.render"

enum
{
    CLAP_RENDER_REALTIME = 0,
    CLAP_RENDER_OFFLINE = 1
};
typedef int32_t clap_plugin_render_mode;

typedef struct clap_plugin_render
{
    /* True tells the host that the plug-in cannot run faster or slower than real time, which rules
       out offline rendering. */
    bool (*has_hard_realtime_requirement) (const clap_plugin_t* plugin);
    bool (*set) (const clap_plugin_t* plugin, clap_plugin_render_mode mode);
} clap_plugin_render_t;

/* ---- extension: gui (embedded X11 windows here) ---- */

#define CLAP_EXT_GUI "clap.gui"
#define CLAP_WINDOW_API_X11 "x11"

typedef struct clap_window
{
    /* The api string says which union member is valid; for "x11" it is the window id. */
    const char* api;
    union
    {
        void* cocoa;
        /* Under LP64 unsigned long is 8 bytes, the same as the pointers beside it, so the union
           has one size whichever member is used. */
        unsigned long x11; /* the X Window id */
        void* win32;
        void* ptr;
    };
} clap_window_t;

typedef struct clap_gui_resize_hints
{
    bool can_resize_horizontally;
    bool can_resize_vertically;
    bool preserve_aspect_ratio;
    /* The ratio matters only when preserve_aspect_ratio is set: 16 and 9 ask for widescreen
       proportions, not for 16 by 9 pixels. */
    uint32_t aspect_ratio_width;
    uint32_t aspect_ratio_height;
} clap_gui_resize_hints_t;

/* Sizes are physical pixels for "x11". All calls come on the main thread. */
typedef struct clap_plugin_gui
{
    bool (*is_api_supported) (const clap_plugin_t* plugin, const char* api, bool is_floating);
    bool (*get_preferred_api) (const clap_plugin_t* plugin, const char** api, bool* is_floating);
    /* The window's other calls come after create: set the scale, agree on a size, attach with
       set_parent, then show. destroy ends the sequence and frees the window's resources. */
    bool (*create) (const clap_plugin_t* plugin, const char* api, bool is_floating);
    void (*destroy) (const clap_plugin_t* plugin);
    bool (*set_scale) (const clap_plugin_t* plugin, double scale);
    bool (*get_size) (const clap_plugin_t* plugin, uint32_t* width, uint32_t* height);
    bool (*can_resize) (const clap_plugin_t* plugin);
    bool (*get_resize_hints) (const clap_plugin_t* plugin, clap_gui_resize_hints_t* hints);
    /* This changes nothing on screen: it rounds the proposed size in place to the nearest usable
       one, which the host then passes to set_size. */
    bool (*adjust_size) (const clap_plugin_t* plugin, uint32_t* width, uint32_t* height);
    bool (*set_size) (const clap_plugin_t* plugin, uint32_t width, uint32_t height);
    /* Embedded windows get a parent; set_transient serves floating windows, which stay above the
       given one. */
    bool (*set_parent) (const clap_plugin_t* plugin, const clap_window_t* window);
    bool (*set_transient) (const clap_plugin_t* plugin, const clap_window_t* window);
    void (*suggest_title) (const clap_plugin_t* plugin, const char* title);
    bool (*show) (const clap_plugin_t* plugin);
    bool (*hide) (const clap_plugin_t* plugin);
} clap_plugin_gui_t;

/* All five may be called from any thread. */
typedef struct clap_host_gui
{
    void (*resize_hints_changed) (const clap_host_t* host);
    /* True means the host accepted the request, not that the resize has already happened. */
    bool (*request_resize) (const clap_host_t* host, uint32_t width, uint32_t height);
    bool (*request_show) (const clap_host_t* host);
    bool (*request_hide) (const clap_host_t* host);
    /* When was_destroyed is true, the host still calls the plug-in's gui destroy to acknowledge
       it. */
    void (*closed) (const clap_host_t* host, bool was_destroyed);
} clap_host_gui_t;

/* ---- extensions: timer-support and posix-fd-support (the host's main loop) ---- */

#define CLAP_EXT_TIMER_SUPPORT "clap.timer-support"

typedef struct clap_plugin_timer_support
{
    void (*on_timer) (const clap_plugin_t* plugin, clap_id timer_id);
} clap_plugin_timer_support_t;

typedef struct clap_host_timer_support
{
    /* The host chooses the id and writes it through timer_id. Keep it: on_timer reports it, and
       unregister_timer needs it. */
    bool (*register_timer) (const clap_host_t* host, uint32_t period_ms, clap_id* timer_id);
    bool (*unregister_timer) (const clap_host_t* host, clap_id timer_id);
} clap_host_timer_support_t;

#define CLAP_EXT_POSIX_FD_SUPPORT "clap.posix-fd-support"

enum
{
    CLAP_POSIX_FD_READ = 1 << 0,
    CLAP_POSIX_FD_WRITE = 1 << 1,
    CLAP_POSIX_FD_ERROR = 1 << 2
};
typedef uint32_t clap_posix_fd_flags_t;

typedef struct clap_plugin_posix_fd_support
{
    void (*on_fd) (const clap_plugin_t* plugin, int fd, clap_posix_fd_flags_t flags);
} clap_plugin_posix_fd_support_t;

typedef struct clap_host_posix_fd_support
{
    bool (*register_fd) (const clap_host_t* host, int fd, clap_posix_fd_flags_t flags);
    /* The new flags replace the old set, so to add write interest to a descriptor watched for
       reading, pass both: 1 | 2 = 3. */
    bool (*modify_fd) (const clap_host_t* host, int fd, clap_posix_fd_flags_t flags);
    bool (*unregister_fd) (const clap_host_t* host, int fd);
} clap_host_posix_fd_support_t;

/* ---- host extensions: log, thread check ---- */

#define CLAP_EXT_LOG "clap.log"

enum
{
    CLAP_LOG_DEBUG = 0,
    CLAP_LOG_INFO = 1,
    CLAP_LOG_WARNING = 2,
    CLAP_LOG_ERROR = 3,
    CLAP_LOG_FATAL = 4,
    /* The last two severities are not steps above fatal; they say which side broke the interface's
       rules. */
    CLAP_LOG_HOST_MISBEHAVING = 5,
    CLAP_LOG_PLUGIN_MISBEHAVING = 6
};
typedef int32_t clap_log_severity;

typedef struct clap_host_log
{
    void (*log) (const clap_host_t* host, clap_log_severity severity, const char* msg);
} clap_host_log_t;

#define CLAP_EXT_THREAD_CHECK "clap.thread-check"

typedef struct clap_host_thread_check
{
    bool (*is_main_thread) (const clap_host_t* host);
    bool (*is_audio_thread) (const clap_host_t* host);
} clap_host_thread_check_t;

/* ---- layout checks (x86-64 LP64) ---- */

#define CLAP_ABI_CHECK_SIZE(type, bytes, alignment)                                        \
    CLAP_ABI_STATIC_ASSERT (sizeof (type) == (bytes), "size of " #type);                   \
    CLAP_ABI_STATIC_ASSERT (CLAP_ABI_ALIGNOF (type) == (alignment), "alignment of " #type)
/* The # operator turns the arguments into text, so a failed check names its struct and field in
   the compiler message. */
#define CLAP_ABI_CHECK_OFFSET(type, field, offset) \
    CLAP_ABI_STATIC_ASSERT (offsetof (type, field) == (offset), "offset of " #type "." #field)

CLAP_ABI_CHECK_SIZE (clap_version_t, 12, 4);
CLAP_ABI_CHECK_SIZE (clap_plugin_entry_t, 40, 8);
CLAP_ABI_CHECK_OFFSET (clap_plugin_entry_t, init, 16);
CLAP_ABI_CHECK_OFFSET (clap_plugin_entry_t, deinit, 24);
CLAP_ABI_CHECK_OFFSET (clap_plugin_entry_t, get_factory, 32);
CLAP_ABI_CHECK_SIZE (clap_plugin_factory_t, 24, 8);
CLAP_ABI_CHECK_OFFSET (clap_plugin_factory_t, create_plugin, 16);
CLAP_ABI_CHECK_SIZE (clap_plugin_descriptor_t, 88, 8);
CLAP_ABI_CHECK_OFFSET (clap_plugin_descriptor_t, id, 16);
CLAP_ABI_CHECK_OFFSET (clap_plugin_descriptor_t, name, 24);
CLAP_ABI_CHECK_OFFSET (clap_plugin_descriptor_t, vendor, 32);
CLAP_ABI_CHECK_OFFSET (clap_plugin_descriptor_t, url, 40);
CLAP_ABI_CHECK_OFFSET (clap_plugin_descriptor_t, manual_url, 48);
CLAP_ABI_CHECK_OFFSET (clap_plugin_descriptor_t, support_url, 56);
CLAP_ABI_CHECK_OFFSET (clap_plugin_descriptor_t, version, 64);
CLAP_ABI_CHECK_OFFSET (clap_plugin_descriptor_t, description, 72);
CLAP_ABI_CHECK_OFFSET (clap_plugin_descriptor_t, features, 80);
CLAP_ABI_CHECK_SIZE (clap_plugin_t, 96, 8);
CLAP_ABI_CHECK_OFFSET (clap_plugin_t, plugin_data, 8);
CLAP_ABI_CHECK_OFFSET (clap_plugin_t, init, 16);
CLAP_ABI_CHECK_OFFSET (clap_plugin_t, destroy, 24);
CLAP_ABI_CHECK_OFFSET (clap_plugin_t, activate, 32);
CLAP_ABI_CHECK_OFFSET (clap_plugin_t, deactivate, 40);
CLAP_ABI_CHECK_OFFSET (clap_plugin_t, start_processing, 48);
CLAP_ABI_CHECK_OFFSET (clap_plugin_t, stop_processing, 56);
CLAP_ABI_CHECK_OFFSET (clap_plugin_t, reset, 64);
CLAP_ABI_CHECK_OFFSET (clap_plugin_t, process, 72);
CLAP_ABI_CHECK_OFFSET (clap_plugin_t, get_extension, 80);
CLAP_ABI_CHECK_OFFSET (clap_plugin_t, on_main_thread, 88);
/* The 12-byte version pads to 16, and nine pointers of 8 bytes follow: 16 + 72 = 88. */
CLAP_ABI_CHECK_SIZE (clap_host_t, 88, 8);
CLAP_ABI_CHECK_OFFSET (clap_host_t, host_data, 16);
CLAP_ABI_CHECK_OFFSET (clap_host_t, name, 24);
CLAP_ABI_CHECK_OFFSET (clap_host_t, vendor, 32);
CLAP_ABI_CHECK_OFFSET (clap_host_t, url, 40);
CLAP_ABI_CHECK_OFFSET (clap_host_t, version, 48);
CLAP_ABI_CHECK_OFFSET (clap_host_t, get_extension, 56);
CLAP_ABI_CHECK_OFFSET (clap_host_t, request_restart, 64);
CLAP_ABI_CHECK_OFFSET (clap_host_t, request_process, 72);
CLAP_ABI_CHECK_OFFSET (clap_host_t, request_callback, 80);

CLAP_ABI_CHECK_SIZE (clap_process_t, 64, 8);
CLAP_ABI_CHECK_OFFSET (clap_process_t, frames_count, 8);
CLAP_ABI_CHECK_OFFSET (clap_process_t, transport, 16);
CLAP_ABI_CHECK_OFFSET (clap_process_t, audio_inputs, 24);
CLAP_ABI_CHECK_OFFSET (clap_process_t, audio_outputs, 32);
CLAP_ABI_CHECK_OFFSET (clap_process_t, audio_inputs_count, 40);
CLAP_ABI_CHECK_OFFSET (clap_process_t, audio_outputs_count, 44);
CLAP_ABI_CHECK_OFFSET (clap_process_t, in_events, 48);
CLAP_ABI_CHECK_OFFSET (clap_process_t, out_events, 56);
CLAP_ABI_CHECK_SIZE (clap_audio_buffer_t, 32, 8);
CLAP_ABI_CHECK_OFFSET (clap_audio_buffer_t, data64, 8);
CLAP_ABI_CHECK_OFFSET (clap_audio_buffer_t, channel_count, 16);
CLAP_ABI_CHECK_OFFSET (clap_audio_buffer_t, latency, 20);
CLAP_ABI_CHECK_OFFSET (clap_audio_buffer_t, constant_mask, 24);
CLAP_ABI_CHECK_SIZE (clap_input_events_t, 24, 8);
CLAP_ABI_CHECK_OFFSET (clap_input_events_t, size, 8);
CLAP_ABI_CHECK_OFFSET (clap_input_events_t, get, 16);
CLAP_ABI_CHECK_SIZE (clap_output_events_t, 16, 8);
CLAP_ABI_CHECK_OFFSET (clap_output_events_t, try_push, 8);

CLAP_ABI_CHECK_SIZE (clap_event_header_t, 16, 4);
CLAP_ABI_CHECK_OFFSET (clap_event_header_t, time, 4);
CLAP_ABI_CHECK_OFFSET (clap_event_header_t, space_id, 8);
CLAP_ABI_CHECK_OFFSET (clap_event_header_t, type, 10);
CLAP_ABI_CHECK_OFFSET (clap_event_header_t, flags, 12);
CLAP_ABI_CHECK_SIZE (clap_event_note_t, 40, 8);
CLAP_ABI_CHECK_OFFSET (clap_event_note_t, note_id, 16);
CLAP_ABI_CHECK_OFFSET (clap_event_note_t, port_index, 20);
CLAP_ABI_CHECK_OFFSET (clap_event_note_t, channel, 22);
CLAP_ABI_CHECK_OFFSET (clap_event_note_t, key, 24);
CLAP_ABI_CHECK_OFFSET (clap_event_note_t, velocity, 32);
/* Two gaps add up here: 4 bytes before the cookie at 24 and 6 after the key, which ends at 42.
   Sorting the fields by size would remove them and break every host. */
CLAP_ABI_CHECK_SIZE (clap_event_param_value_t, 56, 8);
CLAP_ABI_CHECK_OFFSET (clap_event_param_value_t, param_id, 16);
CLAP_ABI_CHECK_OFFSET (clap_event_param_value_t, cookie, 24);
CLAP_ABI_CHECK_OFFSET (clap_event_param_value_t, note_id, 32);
CLAP_ABI_CHECK_OFFSET (clap_event_param_value_t, port_index, 36);
CLAP_ABI_CHECK_OFFSET (clap_event_param_value_t, channel, 38);
CLAP_ABI_CHECK_OFFSET (clap_event_param_value_t, key, 40);
CLAP_ABI_CHECK_OFFSET (clap_event_param_value_t, value, 48);
CLAP_ABI_CHECK_SIZE (clap_event_param_mod_t, 56, 8);
CLAP_ABI_CHECK_OFFSET (clap_event_param_mod_t, amount, 48);
CLAP_ABI_CHECK_SIZE (clap_event_param_gesture_t, 20, 4);
CLAP_ABI_CHECK_OFFSET (clap_event_param_gesture_t, param_id, 16);
/* The last three fields fill 96 to 104 exactly, with 4 + 2 + 2 bytes, so there is no padding at
   the end. */
CLAP_ABI_CHECK_SIZE (clap_event_transport_t, 104, 8);
CLAP_ABI_CHECK_OFFSET (clap_event_transport_t, flags, 16);
CLAP_ABI_CHECK_OFFSET (clap_event_transport_t, song_pos_beats, 24);
CLAP_ABI_CHECK_OFFSET (clap_event_transport_t, song_pos_seconds, 32);
CLAP_ABI_CHECK_OFFSET (clap_event_transport_t, tempo, 40);
CLAP_ABI_CHECK_OFFSET (clap_event_transport_t, tempo_inc, 48);
CLAP_ABI_CHECK_OFFSET (clap_event_transport_t, loop_start_beats, 56);
CLAP_ABI_CHECK_OFFSET (clap_event_transport_t, loop_end_beats, 64);
CLAP_ABI_CHECK_OFFSET (clap_event_transport_t, loop_start_seconds, 72);
CLAP_ABI_CHECK_OFFSET (clap_event_transport_t, loop_end_seconds, 80);
CLAP_ABI_CHECK_OFFSET (clap_event_transport_t, bar_start, 88);
CLAP_ABI_CHECK_OFFSET (clap_event_transport_t, bar_number, 96);
CLAP_ABI_CHECK_OFFSET (clap_event_transport_t, tsig_num, 100);
CLAP_ABI_CHECK_OFFSET (clap_event_transport_t, tsig_denom, 102);
CLAP_ABI_CHECK_SIZE (clap_event_midi_t, 24, 4);
CLAP_ABI_CHECK_OFFSET (clap_event_midi_t, port_index, 16);
CLAP_ABI_CHECK_OFFSET (clap_event_midi_t, data, 18);

/* The name fills bytes 4 to 259, so flags follows at 260 without a gap. port_type needs alignment
   8 and moves from 268 to 272. */
CLAP_ABI_CHECK_SIZE (clap_audio_port_info_t, 288, 8);
CLAP_ABI_CHECK_OFFSET (clap_audio_port_info_t, name, 4);
CLAP_ABI_CHECK_OFFSET (clap_audio_port_info_t, flags, 260);
CLAP_ABI_CHECK_OFFSET (clap_audio_port_info_t, channel_count, 264);
CLAP_ABI_CHECK_OFFSET (clap_audio_port_info_t, port_type, 272);
CLAP_ABI_CHECK_OFFSET (clap_audio_port_info_t, in_place_pair, 280);
CLAP_ABI_CHECK_SIZE (clap_plugin_audio_ports_t, 16, 8);
CLAP_ABI_CHECK_SIZE (clap_host_audio_ports_t, 16, 8);
CLAP_ABI_CHECK_SIZE (clap_audio_ports_config_t, 304, 8);
CLAP_ABI_CHECK_OFFSET (clap_audio_ports_config_t, name, 4);
CLAP_ABI_CHECK_OFFSET (clap_audio_ports_config_t, input_port_count, 260);
CLAP_ABI_CHECK_OFFSET (clap_audio_ports_config_t, output_port_count, 264);
/* A bool takes one byte, so 3 bytes of padding follow it before the channel count at 272. */
CLAP_ABI_CHECK_OFFSET (clap_audio_ports_config_t, has_main_input, 268);
CLAP_ABI_CHECK_OFFSET (clap_audio_ports_config_t, main_input_channel_count, 272);
CLAP_ABI_CHECK_OFFSET (clap_audio_ports_config_t, main_input_port_type, 280);
CLAP_ABI_CHECK_OFFSET (clap_audio_ports_config_t, has_main_output, 288);
CLAP_ABI_CHECK_OFFSET (clap_audio_ports_config_t, main_output_channel_count, 292);
CLAP_ABI_CHECK_OFFSET (clap_audio_ports_config_t, main_output_port_type, 296);
CLAP_ABI_CHECK_SIZE (clap_plugin_audio_ports_config_t, 24, 8);
CLAP_ABI_CHECK_SIZE (clap_note_port_info_t, 268, 4);
CLAP_ABI_CHECK_OFFSET (clap_note_port_info_t, supported_dialects, 4);
CLAP_ABI_CHECK_OFFSET (clap_note_port_info_t, preferred_dialect, 8);
CLAP_ABI_CHECK_OFFSET (clap_note_port_info_t, name, 12);
CLAP_ABI_CHECK_SIZE (clap_plugin_note_ports_t, 16, 8);
/* The two text fields dominate: 16 + 256 = 272 and 272 + 1024 = 1296, then three doubles reach
   1320. Changing CLAP_NAME_SIZE or CLAP_PATH_SIZE fails here. */
CLAP_ABI_CHECK_SIZE (clap_param_info_t, 1320, 8);
CLAP_ABI_CHECK_OFFSET (clap_param_info_t, flags, 4);
CLAP_ABI_CHECK_OFFSET (clap_param_info_t, cookie, 8);
CLAP_ABI_CHECK_OFFSET (clap_param_info_t, name, 16);
CLAP_ABI_CHECK_OFFSET (clap_param_info_t, module, 272);
CLAP_ABI_CHECK_OFFSET (clap_param_info_t, min_value, 1296);
CLAP_ABI_CHECK_OFFSET (clap_param_info_t, max_value, 1304);
CLAP_ABI_CHECK_OFFSET (clap_param_info_t, default_value, 1312);
CLAP_ABI_CHECK_SIZE (clap_plugin_params_t, 48, 8);
CLAP_ABI_CHECK_OFFSET (clap_plugin_params_t, flush, 40);
CLAP_ABI_CHECK_SIZE (clap_host_params_t, 24, 8);
CLAP_ABI_CHECK_OFFSET (clap_host_params_t, request_flush, 16);
CLAP_ABI_CHECK_SIZE (clap_istream_t, 16, 8);
CLAP_ABI_CHECK_SIZE (clap_ostream_t, 16, 8);
CLAP_ABI_CHECK_SIZE (clap_plugin_state_t, 16, 8);
CLAP_ABI_CHECK_SIZE (clap_host_state_t, 8, 8);
CLAP_ABI_CHECK_SIZE (clap_plugin_latency_t, 8, 8);
CLAP_ABI_CHECK_SIZE (clap_host_latency_t, 8, 8);
CLAP_ABI_CHECK_SIZE (clap_plugin_tail_t, 8, 8);
CLAP_ABI_CHECK_SIZE (clap_host_tail_t, 8, 8);
CLAP_ABI_CHECK_SIZE (clap_plugin_render_t, 16, 8);
CLAP_ABI_CHECK_SIZE (clap_host_log_t, 8, 8);
CLAP_ABI_CHECK_SIZE (clap_host_thread_check_t, 16, 8);
CLAP_ABI_CHECK_SIZE (clap_window_t, 16, 8);
CLAP_ABI_CHECK_OFFSET (clap_window_t, x11, 8);
/* Three bools occupy bytes 0 to 2, one byte is padding, and the two 32-bit numbers end at 12. */
CLAP_ABI_CHECK_SIZE (clap_gui_resize_hints_t, 12, 4);
CLAP_ABI_CHECK_OFFSET (clap_gui_resize_hints_t, can_resize_vertically, 1);
CLAP_ABI_CHECK_OFFSET (clap_gui_resize_hints_t, preserve_aspect_ratio, 2);
CLAP_ABI_CHECK_OFFSET (clap_gui_resize_hints_t, aspect_ratio_width, 4);
CLAP_ABI_CHECK_OFFSET (clap_gui_resize_hints_t, aspect_ratio_height, 8);
/* Fifteen function pointers of 8 bytes give 120. The size alone would not notice two swapped
   entries, which is why the offsets are checked as well. */
CLAP_ABI_CHECK_SIZE (clap_plugin_gui_t, 120, 8);
CLAP_ABI_CHECK_OFFSET (clap_plugin_gui_t, get_preferred_api, 8);
CLAP_ABI_CHECK_OFFSET (clap_plugin_gui_t, create, 16);
CLAP_ABI_CHECK_OFFSET (clap_plugin_gui_t, destroy, 24);
CLAP_ABI_CHECK_OFFSET (clap_plugin_gui_t, set_scale, 32);
CLAP_ABI_CHECK_OFFSET (clap_plugin_gui_t, get_size, 40);
CLAP_ABI_CHECK_OFFSET (clap_plugin_gui_t, can_resize, 48);
CLAP_ABI_CHECK_OFFSET (clap_plugin_gui_t, get_resize_hints, 56);
CLAP_ABI_CHECK_OFFSET (clap_plugin_gui_t, adjust_size, 64);
CLAP_ABI_CHECK_OFFSET (clap_plugin_gui_t, set_size, 72);
CLAP_ABI_CHECK_OFFSET (clap_plugin_gui_t, set_parent, 80);
CLAP_ABI_CHECK_OFFSET (clap_plugin_gui_t, set_transient, 88);
CLAP_ABI_CHECK_OFFSET (clap_plugin_gui_t, suggest_title, 96);
CLAP_ABI_CHECK_OFFSET (clap_plugin_gui_t, show, 104);
CLAP_ABI_CHECK_OFFSET (clap_plugin_gui_t, hide, 112);
CLAP_ABI_CHECK_SIZE (clap_host_gui_t, 40, 8);
CLAP_ABI_CHECK_OFFSET (clap_host_gui_t, request_resize, 8);
CLAP_ABI_CHECK_OFFSET (clap_host_gui_t, request_show, 16);
CLAP_ABI_CHECK_OFFSET (clap_host_gui_t, request_hide, 24);
CLAP_ABI_CHECK_OFFSET (clap_host_gui_t, closed, 32);
CLAP_ABI_CHECK_SIZE (clap_plugin_timer_support_t, 8, 8);
CLAP_ABI_CHECK_SIZE (clap_host_timer_support_t, 16, 8);
CLAP_ABI_CHECK_OFFSET (clap_host_timer_support_t, unregister_timer, 8);
CLAP_ABI_CHECK_SIZE (clap_plugin_posix_fd_support_t, 8, 8);
CLAP_ABI_CHECK_SIZE (clap_host_posix_fd_support_t, 24, 8);
CLAP_ABI_CHECK_OFFSET (clap_host_posix_fd_support_t, modify_fd, 8);
CLAP_ABI_CHECK_OFFSET (clap_host_posix_fd_support_t, unregister_fd, 16);

#ifdef __cplusplus
}
#endif
