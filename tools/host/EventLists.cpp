/*
 * Holds the event lists that a host passes to a CLAP plug-in: one the host fills and the plug-in
 * reads, and one the plug-in pushes into. Both pack events of different sizes into 64-bit words
 * and keep a byte offset for each, through which at() finds them. The C callbacks get back to
 * their object through list.ctx, which is set in the constructor, so an object must stay at its
 * address while its list is in use. Input events are sorted by time as they are added; output
 * events stay in the order of arrival.
 */
#include "tools/host/EventLists.h"

#include <algorithm>

namespace qvhost
{
namespace
{
// Rounds up to whole words, so each event starts 8-byte aligned: 8 bytes take 1 word, 9 take 2.
size_t wordsFor (size_t bytes) { return (bytes + sizeof (uint64_t) - 1) / sizeof (uint64_t); }

/** A parameter event for the whole parameter, not one note, port, channel or key. */
template <typename ParameterEvent>
void addressWholeParameter (ParameterEvent& event, clap_id id)
{
    event.param_id = id;
    // In CLAP, -1 is the wildcard that matches any note, port, channel or key.
    event.note_id = -1;
    event.port_index = -1;
    event.channel = -1;
    event.key = -1;
}
} // namespace

InputEventList::InputEventList()
{
    list.ctx = this;
    list.size = listSize;
    list.get = listGet;
}

void InputEventList::clear() noexcept
{
    storage.clear();
    offsets.clear();
}

// Copies event.size bytes, so the header must be the start of a complete event of that size.
// Growing the storage can move it, which makes pointers from earlier at() calls invalid.
void InputEventList::add (const clap_event_header_t& event)
{
    const auto offset = storage.size() * sizeof (uint64_t);
    storage.resize (storage.size() + wordsFor (std::max<size_t> (event.size, sizeof (clap_event_header_t))));
    std::memcpy (reinterpret_cast<char*> (storage.data()) + offset, &event, event.size);

    // Insert after every event with the same or an earlier time.
    const auto position = std::upper_bound (offsets.begin(), offsets.end(), event.time,
                                            [this] (uint32_t time, size_t existing)
                                            { return time < reinterpret_cast<const clap_event_header_t*> (reinterpret_cast<const char*> (storage.data()) + existing)->time; });
    // Only the offsets are sorted; the stored events stay where they are. Adding times 10, 0, 10
    // gives 0, 10, 10, with the two tens in the order they were added.
    offsets.insert (position, offset);
}

void InputEventList::addParamValue (uint32_t time, clap_id id, double value, void* cookie, uint16_t spaceId)
{
    clap_event_param_value_t event {};
    // The size covers the whole struct, so add() copies the fields behind the header too. They
    // must be filled in before that call.
    event.header = { (uint32_t) sizeof (event), time, spaceId, CLAP_EVENT_PARAM_VALUE, 0 };
    addressWholeParameter (event, id);
    event.cookie = cookie;
    event.value = value;
    add (event.header);
}

void InputEventList::addParamMod (uint32_t time, clap_id id, double amount)
{
    clap_event_param_mod_t event {};
    event.header = { (uint32_t) sizeof (event), time, CLAP_CORE_EVENT_SPACE_ID, CLAP_EVENT_PARAM_MOD, 0 };
    addressWholeParameter (event, id);
    event.amount = amount;
    add (event.header);
}

void InputEventList::addGesture (uint32_t time, clap_id id, bool begin)
{
    clap_event_param_gesture_t event {};
    event.header = { (uint32_t) sizeof (event), time, CLAP_CORE_EVENT_SPACE_ID,
                     (uint16_t) (begin ? CLAP_EVENT_PARAM_GESTURE_BEGIN : CLAP_EVENT_PARAM_GESTURE_END), 0 };
    event.param_id = id;
    add (event.header);
}

void InputEventList::addTransport (uint32_t time, const clap_event_transport_t& transport)
{
    // Works on a copy, so the caller's header is replaced without changing the caller's object.
    auto event = transport;
    event.header = { (uint32_t) sizeof (event), time, CLAP_CORE_EVENT_SPACE_ID, CLAP_EVENT_TRANSPORT, 0 };
    add (event.header);
}

const clap_event_header_t* InputEventList::at (size_t index) const noexcept
{
    if (index >= offsets.size())
        return nullptr;
    return reinterpret_cast<const clap_event_header_t*> (reinterpret_cast<const char*> (storage.data()) + offsets[index]);
}

uint32_t InputEventList::listSize (const clap_input_events_t* list)
{
    return (uint32_t) static_cast<const InputEventList*> (list->ctx)->size();
}

const clap_event_header_t* InputEventList::listGet (const clap_input_events_t* list, uint32_t index)
{
    return static_cast<const InputEventList*> (list->ctx)->at (index);
}

//==============================================================================
OutputEventList::OutputEventList (size_t capacityBytes, size_t maximumEvents)
    : storage (wordsFor (capacityBytes)), offsets (maximumEvents)
{
    // Both buffers get their full size at construction, so push() never allocates. A capacity of
    // 20 bytes is rounded up to 3 words.
    list.ctx = this;
    list.try_push = listTryPush;
}

void OutputEventList::clear() noexcept
{
    // Keeps the buffers for reuse and leaves refusing as it is.
    used = 0;
    count = 0;
    malformed = false;
}

const clap_event_header_t* OutputEventList::at (size_t index) const noexcept
{
    if (index >= count)
        return nullptr;
    return reinterpret_cast<const clap_event_header_t*> (reinterpret_cast<const char*> (storage.data()) + offsets[index]);
}

bool OutputEventList::listTryPush (const clap_output_events_t* list, const clap_event_header_t* event)
{
    if (list == nullptr || event == nullptr)
        return false;
    return static_cast<OutputEventList*> (list->ctx)->push (*event);
}

bool OutputEventList::push (const clap_event_header_t& event) noexcept
{
    // Tested before refusing and the space limits, so a bad size is recorded even when the event
    // would be turned away anyway. The malformed flag stays set until clear(); a full list returns
    // false without setting it.
    if (event.size < sizeof (clap_event_header_t) || event.size > 65536)
    {
        malformed = true;
        return false;
    }

    const auto words = wordsFor (event.size);
    if (refusing || count >= offsets.size() || used + words > storage.size())
        return false;

    // used counts words while offsets holds bytes: after a 20-byte event, used is 3 and the next
    // event gets offset 24.
    std::memcpy (storage.data() + used, &event, event.size);
    offsets[count++] = used * sizeof (uint64_t);
    used += words;
    return true;
}
} // namespace qvhost
