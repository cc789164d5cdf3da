#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "clap/ClapAbi.h"

namespace qvhost
{
/** Events for one process or flush call, kept sorted by time (stable for equal times). */
class InputEventList
{
public:
    InputEventList();

    void clear() noexcept;
    /** Copies any event; its header's size says how many bytes. */
    void add (const clap_event_header_t& event);
    void addParamValue (uint32_t time, clap_id id, double value, void* cookie = nullptr, uint16_t spaceId = CLAP_CORE_EVENT_SPACE_ID);
    void addParamMod (uint32_t time, clap_id id, double amount);
    void addGesture (uint32_t time, clap_id id, bool begin);
    void addTransport (uint32_t time, const clap_event_transport_t& transport);

    size_t size() const noexcept { return offsets.size(); }
    const clap_event_header_t* at (size_t index) const noexcept;
    const clap_input_events_t* clap() const noexcept { return &list; }

private:
    static uint32_t listSize (const clap_input_events_t* list);
    static const clap_event_header_t* listGet (const clap_input_events_t* list, uint32_t index);

    std::vector<uint64_t> storage; // 8-byte aligned event copies
    std::vector<size_t> offsets;   // in bytes, in time order
    clap_input_events_t list {};
};

/** Collects what a plug-in pushes. The storage is fixed in advance, so a push never allocates
    (a real-time guard around process would otherwise see the host's allocations). */
class OutputEventList
{
public:
    explicit OutputEventList (size_t capacityBytes = 1u << 18, size_t maximumEvents = 8192);

    void clear() noexcept;
    size_t size() const noexcept { return count; }
    const clap_event_header_t* at (size_t index) const noexcept;
    const clap_output_events_t* clap() const noexcept { return &list; }
    /** Makes try_push fail from now on (a host whose queue is full). */
    void setRefusing (bool shouldRefuse) noexcept { refusing = shouldRefuse; }
    /** Set when the plug-in pushed an event whose size or space made no sense. */
    bool sawMalformedEvent() const noexcept { return malformed; }

private:
    static bool listTryPush (const clap_output_events_t* list, const clap_event_header_t* event);
    bool push (const clap_event_header_t& event) noexcept;

    std::vector<uint64_t> storage;
    std::vector<size_t> offsets;
    size_t used = 0;
    size_t count = 0;
    bool refusing = false;
    bool malformed = false;
    clap_output_events_t list {};
};
} // namespace qvhost
