/*
 * Runs a JUCE processor behind CLAP's C plug-in interface. The free functions fill the CLAP
 * function table and forward to the wrapper, whose calls must come in order: init, activate,
 * startProcessing, then process. A block is rendered in pieces through the wrapper's own buffer.
 * Parameter changes reported by the processor wait in outputQueue until deliverOutputEvents hands
 * them to the host, and flags recover what a full queue lost. Work that belongs on the main thread
 * is collected as bits in pendingWork and carried out by onMainThread.
 */
#include "clap/ClapPluginWrapper.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "clap/ClapFactory.h"
#include "plugin/processor/PluginEntry.h"

namespace qvclap
{
namespace
{
bool pluginInit (const clap_plugin_t* plugin)
{
    return callWrapper (plugin, false, [] (ClapPluginWrapper& w) { return w.init(); });
}

void pluginDestroy (const clap_plugin_t* plugin)
{
    callWrapper (plugin, [] (ClapPluginWrapper& w) { w.destroy(); });
}

bool pluginActivate (const clap_plugin_t* plugin, double rate, uint32_t minFrames, uint32_t maxFrames)
{
    return callWrapper (plugin, false, [&] (ClapPluginWrapper& w) { return w.activate (rate, minFrames, maxFrames); });
}

void pluginDeactivate (const clap_plugin_t* plugin)
{
    callWrapper (plugin, [] (ClapPluginWrapper& w) { w.deactivate(); });
}

bool pluginStartProcessing (const clap_plugin_t* plugin)
{
    return callWrapper (plugin, false, [] (ClapPluginWrapper& w) { return w.startProcessing(); });
}

void pluginStopProcessing (const clap_plugin_t* plugin)
{
    callWrapper (plugin, [] (ClapPluginWrapper& w) { w.stopProcessing(); });
}

void pluginReset (const clap_plugin_t* plugin)
{
    callWrapper (plugin, [] (ClapPluginWrapper& w) { w.reset(); });
}

clap_process_status pluginProcess (const clap_plugin_t* plugin, const clap_process_t* block)
{
    return callWrapper (plugin, (clap_process_status) CLAP_PROCESS_ERROR,
                        [block] (ClapPluginWrapper& w) { return w.process (block); });
}

const void* pluginGetExtension (const clap_plugin_t* plugin, const char* id)
{
    return callWrapper (plugin, (const void*) nullptr, [id] (ClapPluginWrapper& w) { return w.getExtension (id); });
}

void pluginOnMainThread (const clap_plugin_t* plugin)
{
    callWrapper (plugin, [] (ClapPluginWrapper& w) { w.onMainThread(); });
}

bool isUsableHostParams (const clap_host_params_t* ext)
{
    return ext != nullptr && ext->rescan != nullptr && ext->clear != nullptr && ext->request_flush != nullptr;
}

/** Copies host input, turning NaN and infinite samples into silence: one broken plug-in before
    us in the chain must not poison the echo memory for good. */
void copyFiniteSamples (float* destination, const float* source, uint32_t frames) noexcept
{
    for (uint32_t i = 0; i < frames; ++i)
    {
        const auto sample = source[i];
        // A finite sample minus itself is 0, while infinity minus infinity and NaN minus NaN give
        // NaN, which equals nothing. So 0.5 passes through and infinity becomes 0. Compiler
        // options that assume finite maths could fold this test away.
        destination[i] = sample - sample == 0.0f ? sample : 0.0f; // false only for NaN and infinities
    }
}

template <typename Extension>
const Extension* hostExtension (const clap_host_t* host, const char* id)
{
    if (host == nullptr || host->get_extension == nullptr)
        return nullptr;

    return static_cast<const Extension*> (host->get_extension (host, id));
}
} // namespace

ClapPluginWrapper::ClapPluginWrapper (const clap_host_t* hostToUse)
    : host (hostToUse)
{
    clapPlugin.desc = &pluginDescriptor();
    // The C functions find their way back to this object through plugin_data. The table is part of
    // the wrapper, so the wrapper must stay at one address for as long as the host holds the
    // table.
    clapPlugin.plugin_data = this;
    clapPlugin.init = pluginInit;
    clapPlugin.destroy = pluginDestroy;
    clapPlugin.activate = pluginActivate;
    clapPlugin.deactivate = pluginDeactivate;
    clapPlugin.start_processing = pluginStartProcessing;
    clapPlugin.stop_processing = pluginStopProcessing;
    clapPlugin.reset = pluginReset;
    clapPlugin.process = pluginProcess;
    clapPlugin.get_extension = pluginGetExtension;
    clapPlugin.on_main_thread = pluginOnMainThread;
}

ClapPluginWrapper::~ClapPluginWrapper()
{
    // Teardown runs against the order of creation: the editor window goes while the processor
    // still exists, the processor is detached from this listener and play head before it is
    // deleted, and the message loop, made first in init, goes last.
    editorWindow.reset();

    if (processor != nullptr)
    {
        processor->removeListener (this);
        processor->setPlayHead (nullptr);
        processor.reset();
    }

    messageLoop.reset();
}

ClapPluginWrapper* ClapPluginWrapper::fromPlugin (const clap_plugin_t* plugin) noexcept
{
    if (plugin == nullptr)
        return nullptr;

    auto* wrapper = static_cast<ClapPluginWrapper*> (plugin->plugin_data);
    // A genuine table is the very one inside the wrapper it points to. A copy of the struct at
    // another address carries the same plugin_data but fails this comparison and yields null.
    return wrapper != nullptr && wrapper->getClapPlugin() == plugin ? wrapper : nullptr;
}

//==============================================================================
bool ClapPluginWrapper::init()
{
    if (stage != Stage::created)
        return false;

    // Marked as failed up front so that each early return below leaves that state behind. A second
    // init is then refused by the check above, and only the last lines turn the stage into
    // initialised.
    stage = Stage::failed;
    fetchHostExtensions();

    // The thread that first initialises JUCE becomes its message thread: the host's main thread.
    messageLoop = std::make_unique<ClapHostMessageLoop> (host, hostExtensions.timerSupport, hostExtensions.posixFdSupport);
    processor.reset (createPluginFilter());
    if (processor == nullptr)
    {
        logToHost (CLAP_LOG_ERROR, "the processor could not be created");
        return false;
    }

    juce::String problem;
    if (! parameters.build (*processor, problem))
    {
        // Two parameters under one id would silently swap automation and saved values in hosts.
        logToHost (CLAP_LOG_PLUGIN_MISBEHAVING, "refusing to start: " + problem);
        return false;
    }

    const auto parameterCount = parameters.size();
    // Eight messages per parameter with a floor of 1024: 100 parameters would give 800 and so get
    // 1024, while 200 get 1600. A queue that still runs full is handled by resendOverflowedValues.
    outputQueue.allocate ((uint32_t) std::max<size_t> (1024, parameterCount * 8));
    valueNeedsResend = std::make_unique<std::atomic<bool>[]> (std::max<size_t> (1, parameterCount));
    gestureOpenOnHost.assign (parameterCount, 0);
    midiBuffer.ensureSize (256);

    processor->setPlayHead (&playHead);
    // The listener is added only after the queue and the per-parameter arrays exist, because its
    // callbacks write to them. The callbacks also ignore calls until stage is initialised.
    processor->addListener (this);
    stage = Stage::initialised;
    return true;
}

void ClapPluginWrapper::destroy()
{
    // A host that forgets to close the editor or to deactivate still gets a clean teardown.
    if (editorWindow != nullptr)
    {
        logToHost (CLAP_LOG_HOST_MISBEHAVING, "destroyed with the editor still open");
        guiDestroy();
    }

    if (active.load())
        deactivate();

    // The wrapper and the CLAP table inside it are gone after this line, so no member may be
    // touched afterwards.
    delete this;
}

// Checks the host's figures, sizes the buffers, prepares the processor and only then sets active.
// Each refusal comes before the processor is prepared, so a false return leaves active unset and
// process keeps answering with an error.
bool ClapPluginWrapper::activate (double newSampleRate, uint32_t minFrames, uint32_t maxFrames)
{
    if (! isInitialised() || active.load())
        return false;

    if (! std::isfinite (newSampleRate) || newSampleRate <= 0.0 || newSampleRate > maximumSampleRate)
        return false;

    // The frame count is later passed to JUCE as an int, so anything above the int32_t maximum
    // would turn negative. Zero frames and a minimum above the maximum are refused as well.
    if (maxFrames == 0 || minFrames > maxFrames || maxFrames > (uint32_t) std::numeric_limits<int32_t>::max())
        return false;

    // The processor is prepared for the piece size, not for the host's block size. process cuts
    // longer blocks to this length, which bounds the memory however large maxFrames is.
    const auto pieceFrames = std::min (maxFrames, maximumPieceFrames);
    if (! prepareProcessBuffers (pieceFrames))
        return false;

    sampleRate = newSampleRate;
    processor->setRateAndBufferSizeDetails (newSampleRate, (int) pieceFrames);
    processor->prepareToPlay (newSampleRate, (int) pieceFrames);

    // A negative latency from the processor counts as 0, since the cast to unsigned would make -1
    // become 4294967295.
    const auto latency = (uint32_t) std::max (0, processor->getLatencySamples());
    if (latency != reportedLatency)
    {
        reportedLatency = latency;
        if (hostExtensions.latency != nullptr)
            hostExtensions.latency->changed (host);
    }

    // Hosts read the tail after activation; changes from here on are announced while processing.
    announcedTail = tailSecondsToSamples (processor->getTailLengthSeconds(), sampleRate);

    // The processor has just been prepared, so a reset asked for during an earlier activation is
    // dropped.
    resetPending.store (false);
    active.store (true);
    return true;
}

void ClapPluginWrapper::deactivate()
{
    if (! isInitialised() || ! active.load())
        return;

    // processing and then resources and then active: process refuses blocks as soon as the first
    // flag is down, before the processor releases what it renders with.
    processing.store (false);
    processor->releaseResources();
    active.store (false);
}

bool ClapPluginWrapper::startProcessing()
{
    if (! isInitialised() || ! active.load())
        return false;

    processing.store (true);
    return true;
}

void ClapPluginWrapper::stopProcessing()
{
    if (! isInitialised() || ! processing.load())
        return;

    // The flag goes down before the queue is looked at. A change that arrives after the look then
    // finds processing false and asks for a flush by itself, so it does not depend on the check
    // below.
    processing.store (false);

    // Changes queued after the last block would otherwise wait for the next one.
    if (! outputQueue.isEmpty() || queueOverflowed.load())
        requestMainThreadWork (pendingFlush);
}

void ClapPluginWrapper::reset()
{
    // Done at the start of the next block, inside the callback lock, so a reset never runs while
    // the main thread applies a state.
    if (isInitialised() && active.load())
        resetPending.store (true);
}

const void* ClapPluginWrapper::getExtension (const char* id) const
{
    if (id == nullptr)
        return nullptr;

    // Extension ids are matched by content, because the host's string lives at another address
    // than the constants here. An id that matches none of them ends in null, which tells the host
    // that the extension is not supported.
    const auto is = [id] (const char* name) { return std::strcmp (id, name) == 0; };

    if (is (CLAP_EXT_AUDIO_PORTS))
        return &audioPortsExtension;
    if (is (CLAP_EXT_AUDIO_PORTS_CONFIG))
        return &audioPortsConfigExtension;
    if (is (CLAP_EXT_NOTE_PORTS))
        return &notePortsExtension;
    if (is (CLAP_EXT_PARAMS))
        return &paramsExtension;
    if (is (CLAP_EXT_STATE))
        return &stateExtension;
    if (is (CLAP_EXT_LATENCY))
        return &latencyExtension;
    if (is (CLAP_EXT_TAIL))
        return &tailExtension;
    if (is (CLAP_EXT_RENDER))
        return &renderExtension;
    if (is (CLAP_EXT_GUI))
        return &guiExtension;
    if (is (CLAP_EXT_TIMER_SUPPORT))
        return &timerSupportExtension;
    if (is (CLAP_EXT_POSIX_FD_SUPPORT))
        return &posixFdSupportExtension;

    return nullptr;
}

void ClapPluginWrapper::onMainThread()
{
    if (! isInitialised())
        return;

    // Takes all waiting bits in one step. A bit set after the exchange stays for the next
    // callback, which requestMainThreadWork asks for after setting it.
    const auto work = pendingWork.exchange (0);

    // The conditions are tested again because time has passed since the request: if processing has
    // started, the next block delivers the events, and a flush may already have emptied the queue.
    if ((work & pendingFlush) != 0 && ! processing.load() && (! outputQueue.isEmpty() || queueOverflowed.load()))
    {
        if (hostExtensions.params != nullptr)
        {
            // Set before the host is asked, so changes queued meanwhile do not ask a second time.
            // deliverOutputEvents clears it once nothing is left to send.
            flushRequested.store (true);
            hostExtensions.params->request_flush (host);
        }
    }

    if (hostExtensions.params != nullptr)
    {
        // Both kinds of rescan are merged into one call, so a program change that also alters
        // parameter info reaches the host as a single request.
        uint32_t rescan = 0;
        if ((work & pendingRescanValues) != 0)
            rescan |= CLAP_PARAM_RESCAN_VALUES;
        if ((work & pendingRescanInfo) != 0)
            rescan |= CLAP_PARAM_RESCAN_TEXT | CLAP_PARAM_RESCAN_INFO;
        if (rescan != 0)
            hostExtensions.params->rescan (host, rescan);
    }

    if ((work & pendingMarkDirty) != 0 && hostExtensions.state != nullptr)
        hostExtensions.state->mark_dirty (host);

    if ((work & pendingRestart) != 0 && host->request_restart != nullptr)
        host->request_restart (host);
}

//==============================================================================
ClapPluginWrapper::AudioCallScope::AudioCallScope (ClapPluginWrapper& w) noexcept
    : wrapper (w)
{
    // Remembers which thread is inside process, so that a parameter callback raised during
    // rendering can tell it is on that thread. The destructor clears it on leaving the scope.
    wrapper.audioCallThread.store (pthread_self());
}

ClapPluginWrapper::AudioCallScope::~AudioCallScope() noexcept
{
    wrapper.audioCallThread.store (0);
}

bool ClapPluginWrapper::isInsideAudioCall() const noexcept
{
    const auto thread = audioCallThread.load();
    // The value 0 stands for no call in progress, so it is ruled out before the thread ids are
    // compared.
    return thread != 0 && pthread_equal (thread, pthread_self()) != 0;
}

// Stores a host table only after its needed functions were found present. Elsewhere a null test on
// the stored pointer is therefore enough before calling through it.
void ClapPluginWrapper::fetchHostExtensions()
{
    // A partly filled table counts as missing: every function we call must be there.
    if (auto* params = hostExtension<clap_host_params_t> (host, CLAP_EXT_PARAMS); isUsableHostParams (params))
        hostExtensions.params = params;
    if (auto* log = hostExtension<clap_host_log_t> (host, CLAP_EXT_LOG); log != nullptr && log->log != nullptr)
        hostExtensions.log = log;
    if (auto* state = hostExtension<clap_host_state_t> (host, CLAP_EXT_STATE); state != nullptr && state->mark_dirty != nullptr)
        hostExtensions.state = state;
    if (auto* latency = hostExtension<clap_host_latency_t> (host, CLAP_EXT_LATENCY); latency != nullptr && latency->changed != nullptr)
        hostExtensions.latency = latency;
    if (auto* gui = hostExtension<clap_host_gui_t> (host, CLAP_EXT_GUI); gui != nullptr && gui->request_resize != nullptr)
        hostExtensions.gui = gui;
    if (auto* timers = hostExtension<clap_host_timer_support_t> (host, CLAP_EXT_TIMER_SUPPORT);
        timers != nullptr && timers->register_timer != nullptr && timers->unregister_timer != nullptr)
        hostExtensions.timerSupport = timers;
    if (auto* fds = hostExtension<clap_host_posix_fd_support_t> (host, CLAP_EXT_POSIX_FD_SUPPORT);
        fds != nullptr && fds->register_fd != nullptr && fds->unregister_fd != nullptr)
        hostExtensions.posixFdSupport = fds;
    if (auto* tail = hostExtension<clap_host_tail_t> (host, CLAP_EXT_TAIL); tail != nullptr && tail->changed != nullptr)
        hostExtensions.tail = tail;
}

void ClapPluginWrapper::logToHost (clap_log_severity severity, const juce::String& message) const
{
    if (hostExtensions.log != nullptr)
        hostExtensions.log->log (host, severity, message.toRawUTF8());
}

void ClapPluginWrapper::requestMainThreadWork (uint32_t work)
{
    // The bits are set before the callback is requested, so the callback finds them however soon
    // it runs. fetch_or keeps bits that other callers have left, and one callback may serve
    // several requests.
    pendingWork.fetch_or (work);
    if (host != nullptr && host->request_callback != nullptr)
        host->request_callback (host);
}

//==============================================================================
std::vector<ClapPluginWrapper::PortLayout> ClapPluginWrapper::describePorts (bool isInput) const
{
    std::vector<PortLayout> ports;
    const auto busCount = processor->getBusCount (isInput);

    for (int bus = 0; bus < busCount; ++bus)
    {
        // Buses without channels get no port, so port numbers can differ from bus numbers. With 2,
        // 0 and 1 channels on buses 0 to 2, the host's port 1 is bus 2, which is why busIndex is
        // kept.
        const auto channels = processor->getChannelCountOfBus (isInput, bus);
        if (channels <= 0)
            continue;

        PortLayout port;
        port.busIndex = bus;
        // Records where each channel of the bus sits in the single buffer given to processBlock,
        // so gatherInputs and scatterOutputs can map host channels without asking the processor
        // during a block.
        for (int channel = 0; channel < channels; ++channel)
            port.channels.push_back (processor->getChannelIndexInProcessBlockBuffer (isInput, bus, channel));
        ports.push_back (std::move (port));
    }

    return ports;
}

bool ClapPluginWrapper::prepareProcessBuffers (uint32_t pieceFrames)
{
    inputPorts = describePorts (true);
    outputPorts = describePorts (false);
    // JUCE processes in place, with inputs and outputs sharing one set of channels, so the larger
    // side decides. One input and two outputs need 2 channels.
    processChannelCount = std::max (processor->getTotalNumInputChannels(), processor->getTotalNumOutputChannels());
    pieceCapacity = pieceFrames;

    // At least one slot is kept even for a processor without channels, so the storage and the
    // pointer list are not empty.
    const auto slots = (size_t) std::max (1, processChannelCount);
    processStorage.assign (slots * pieceFrames, 0.0f);
    processChannels.resize (slots);
    // The channels lie one after another in a single allocation: with 512 frames per piece,
    // channel 1 starts at sample 512. The pointers hold only until processStorage is assigned
    // again.
    for (size_t channel = 0; channel < slots; ++channel)
        processChannels[channel] = processStorage.data() + channel * pieceFrames;

    return true;
}

clap_process_status ClapPluginWrapper::process (const clap_process_t* block)
{
    if (block == nullptr || ! isInitialised() || ! active.load() || ! processing.load())
        return CLAP_PROCESS_ERROR;

    const AudioCallScope scope (*this);

    // Waiting changes leave first, then the host's values are applied, and rendering comes last,
    // so the whole block is rendered with the values set here.
    deliverOutputEvents (block->out_events);
    applyInputEvents (block->in_events);

    playHead.beginBlock (block->transport, sampleRate);
    for (uint32_t start = 0; start < block->frames_count;)
    {
        // With a capacity of 1024, a block of 2500 frames becomes pieces of 1024, 1024 and 452,
        // starting at 0, 1024 and 2048. A block of 0 frames skips the loop but still exchanges
        // events.
        const auto frames = std::min (block->frames_count - start, pieceCapacity);
        playHead.setSampleOffset (start);
        renderPiece (*block, start, frames);
        start += frames;
    }
    playHead.endBlock();

    announceTailChange();
    return CLAP_PROCESS_CONTINUE;
}

void ClapPluginWrapper::announceTailChange()
{
    if (hostExtensions.tail == nullptr)
        return;

    // The tail follows the parameters, which the host, the editor or a state may have moved.
    const auto tail = tailSecondsToSamples (processor->getTailLengthSeconds(), sampleRate);
    if (tail == announcedTail)
        return;

    // Stored before the host is told, so the same tail is announced once and not after every
    // block.
    announcedTail = tail;
    hostExtensions.tail->changed (host);
}

void ClapPluginWrapper::renderPiece (const clap_process_t& block, uint32_t start, uint32_t frames)
{
    gatherInputs (block, start, frames);

    bool rendered = false;
    auto& callbackLock = processor->getCallbackLock();

    // Never wait here: while the main thread holds the lock (state load) this block is silent.
    if (callbackLock.tryEnter())
    {
        if (! processor->isSuspended())
        {
            // The request is taken only when the piece is really going to be rendered. While the
            // lock is held elsewhere or the processor is suspended, it stays pending for a later
            // piece.
            if (resetPending.exchange (false))
                processor->reset();

            // The buffer only refers to the wrapper's channels and owns no samples. Its length is
            // this piece's frame count, which may be shorter than the capacity on the last piece.
            processBuffer.setDataToReferTo (processChannels.data(), processChannelCount, (int) frames);
            midiBuffer.clear();
            processor->processBlock (processBuffer, midiBuffer);
            rendered = true;
        }

        callbackLock.exit();
    }

    scatterOutputs (block, start, frames, rendered);
}

void ClapPluginWrapper::gatherInputs (const clap_process_t& block, uint32_t start, uint32_t frames)
{
    // Everything goes through our own buffer, so in-place and crossed host buffers are harmless,
    // and channels the host leaves out are silence rather than garbage.
    for (int channel = 0; channel < processChannelCount; ++channel)
        juce::FloatVectorOperations::clear (processChannels[(size_t) channel], (int) frames);

    if (block.audio_inputs == nullptr)
        return;

    // Ports beyond what either side knows are left out. A port the host does not supply keeps the
    // silence written above.
    const auto ports = std::min<size_t> (block.audio_inputs_count, inputPorts.size());
    for (size_t port = 0; port < ports; ++port)
    {
        const auto& buffer = block.audio_inputs[port];
        if (buffer.data32 == nullptr)
            continue;

        const auto channels = std::min<size_t> (buffer.channel_count, inputPorts[port].channels.size());
        for (size_t channel = 0; channel < channels; ++channel)
        {
            const auto target = inputPorts[port].channels[channel];
            // The host's pointer is advanced to the piece, while the wrapper's buffer is filled
            // from its beginning each time. The target index is checked because it comes from the
            // bus layout and must lie inside processChannels.
            if (buffer.data32[channel] != nullptr && target >= 0 && target < processChannelCount)
                copyFiniteSamples (processChannels[(size_t) target], buffer.data32[channel] + start, frames);
        }
    }
}

void ClapPluginWrapper::scatterOutputs (const clap_process_t& block, uint32_t start, uint32_t frames, bool rendered)
{
    if (block.audio_outputs == nullptr)
        return;

    // Runs over all ports the host passed, not just the known ones, so that surplus outputs are
    // written with silence instead of keeping old content.
    for (size_t port = 0; port < block.audio_outputs_count; ++port)
    {
        auto& buffer = block.audio_outputs[port];
        // Tells the host that no channel is promised to be constant. A bit left set could make it
        // read one sample and take it for the whole channel.
        buffer.constant_mask = 0;
        if (buffer.data32 == nullptr)
            continue;

        const auto* layout = port < outputPorts.size() ? &outputPorts[port] : nullptr;

        for (size_t channel = 0; channel < buffer.channel_count; ++channel)
        {
            auto* destination = buffer.data32[channel];
            if (destination == nullptr)
                continue;

            // A host channel without a counterpart gets -1 and is cleared below. If the port has 2
            // channels and the host passes 4, channels 2 and 3 become silent.
            const auto source = (layout != nullptr && channel < layout->channels.size()) ? layout->channels[channel] : -1;

            if (rendered && source >= 0 && source < processChannelCount)
                juce::FloatVectorOperations::copy (destination + start, processChannels[(size_t) source], (int) frames);
            else
                juce::FloatVectorOperations::clear (destination + start, (int) frames);
        }
    }
}

//==============================================================================
void ClapPluginWrapper::applyInputEvents (const clap_input_events_t* in)
{
    if (in == nullptr || in->size == nullptr || in->get == nullptr)
        return;

    const auto count = in->size (in);
    // Event times are not read: the values take effect before the first sample of the block, and
    // of two valid values for one parameter the later in the list wins.
    for (uint32_t i = 0; i < count; ++i)
    {
        const auto* header = in->get (in, i);

        // Events of other spaces only look like ours; validators send them to catch exactly that.
        if (header == nullptr || header->space_id != CLAP_CORE_EVENT_SPACE_ID)
            continue;

        // The size is checked as well as the type, because the cast below reads fields beyond the
        // header that a shorter event would not have.
        if (header->type == CLAP_EVENT_PARAM_VALUE && header->size >= sizeof (clap_event_param_value_t))
            applyParameterValue (*reinterpret_cast<const clap_event_param_value_t*> (header));
    }
}

void ClapPluginWrapper::applyParameterValue (const clap_event_param_value_t& event)
{
    const auto* entry = parameters.find (event.cookie, event.param_id);
    // Unknown ids and non-finite values are dropped here. The limit below could not repair a NaN,
    // since comparisons with it are false.
    if (entry == nullptr || ! std::isfinite (event.value))
        return;

    // Only the value is set: the parameter classes report their own changes, and JUCE's listener
    // lists are guarded by locks the audio thread must not take.
    const auto value = (float) juce::jlimit (0.0, 1.0, event.value);
    // An unchanged value is not set again, which spares the parameter needless work when a host
    // repeats it in every block.
    if (entry->parameter->getValue() != value)
        entry->parameter->setValue (value);
}

void ClapPluginWrapper::deliverOutputEvents (const clap_output_events_t* out)
{
    if (out == nullptr || out->try_push == nullptr)
        return;

    // The queue has one consumer; a host that flushes during process would make two. The second
    // one leaves the events to the first.
    if (consumerBusy.test_and_set (std::memory_order_acquire))
        return;

    ParameterChangeMessage message;
    bool hostFull = false;
    while (outputQueue.peek (message))
    {
        // A full host list keeps the rest for the next block, in order.
        if (! pushToHost (out, message))
        {
            hostFull = true;
            break;
        }

        // The message is removed only after the host accepted it, so a refused one stays at the
        // front and is offered first next time.
        outputQueue.pop();
    }

    // Lost values are resent only once the queue is empty, so older queued values cannot follow
    // the present one. The flag is cleared before the scan: an overflow during the scan raises it
    // again, and an unfinished scan restores it.
    if (! hostFull && queueOverflowed.exchange (false) && ! resendOverflowedValues (out))
        queueOverflowed.store (true);

    // As long as something is left, flushRequested stays as it is. Once it is false, the next
    // change outside processing may ask the host for a flush again.
    if (outputQueue.isEmpty() && ! queueOverflowed.load())
        flushRequested.store (false);

    // Paired with the acquire above, this makes the plain writes to gestureOpenOnHost visible to
    // whichever thread delivers next.
    consumerBusy.clear (std::memory_order_release);
}

bool ClapPluginWrapper::pushToHost (const clap_output_events_t* out, const ParameterChangeMessage& message)
{
    // True means the message is dealt with. An index without an entry reports true as well,
    // because false would keep the message at the front and block the queue for good.
    const auto* entry = parameters.entryAt (message.parameterIndex);
    if (entry == nullptr)
        return true;

    if (message.kind == ParameterChangeMessage::Kind::value)
    {
        clap_event_param_value_t event {};
        event.header = { (uint32_t) sizeof (event), 0, CLAP_CORE_EVENT_SPACE_ID, CLAP_EVENT_PARAM_VALUE, 0 };
        event.param_id = entry->id;
        event.cookie = const_cast<ClapParameterTable::Entry*> (entry);
        // In CLAP, -1 in these four fields is a wildcard, so the value applies to the parameter as
        // a whole and not to a single note.
        event.note_id = -1;
        event.port_index = -1;
        event.channel = -1;
        event.key = -1;
        // Non-finite values go out as 0, and the rest is held within 0 to 1, so 1.2 reaches the
        // host as 1.
        event.value = juce::jlimit (0.0, 1.0, std::isfinite (message.value) ? (double) message.value : 0.0);
        return out->try_push (out, &event.header);
    }

    const bool begin = message.kind == ParameterChangeMessage::Kind::gestureBegin;
    clap_event_param_gesture_t event {};
    event.header = { (uint32_t) sizeof (event), 0, CLAP_CORE_EVENT_SPACE_ID,
                     (uint16_t) (begin ? CLAP_EVENT_PARAM_GESTURE_BEGIN : CLAP_EVENT_PARAM_GESTURE_END), 0 };
    event.param_id = entry->id;

    if (! out->try_push (out, &event.header))
        return false;

    // Updated only after the host took the event, so this records what the host knows, not what
    // was queued.
    gestureOpenOnHost[message.parameterIndex] = begin ? 1 : 0;
    return true;
}

bool ClapPluginWrapper::resendOverflowedValues (const clap_output_events_t* out)
{
    // The queue ran full: the host gets each affected parameter's present value, and gestures it
    // still thinks open are closed, since their end may have been among the lost messages.
    for (size_t index = 0; index < parameters.size(); ++index)
    {
        // The mark is cleared before the value is read. A change that comes later is either queued
        // or sets the mark again, so it is not missed.
        if (! valueNeedsResend[index].exchange (false))
            continue;

        const auto* entry = parameters.entryAt (index);
        bool delivered = true;

        // The end goes out before the value. If the end is accepted but the value refused,
        // pushToHost has already noted the gesture as closed, and the retry sends only the value.
        if (gestureOpenOnHost[index] != 0)
            delivered = pushToHost (out, { ParameterChangeMessage::Kind::gestureEnd, (uint32_t) index, 0.0f });

        if (delivered)
            delivered = pushToHost (out, { ParameterChangeMessage::Kind::value, (uint32_t) index, entry->parameter->getValue() });

        if (! delivered)
        {
            // Puts the mark back for the parameter that did not get through. Those after it still
            // carry theirs, so the next attempt continues from here.
            valueNeedsResend[index].store (true);
            return false;
        }
    }

    return true;
}

void ClapPluginWrapper::queueParameterChange (ParameterChangeMessage::Kind kind, int index, float value)
{
    if (stage != Stage::initialised || index < 0 || (size_t) index >= parameters.size())
        return;

    if (! outputQueue.push ({ kind, (uint32_t) index, value }))
    {
        // The parameter's mark is set before the general flag. In the other order the consumer
        // could clear the flag and scan past this parameter before it is marked, leaving the value
        // unsent until another overflow.
        valueNeedsResend[(size_t) index].store (true);
        queueOverflowed.store (true);
    }

    askHostToCollectEvents();
}

void ClapPluginWrapper::askHostToCollectEvents()
{
    // While the host processes, the next block collects the events anyway.
    if (processing.load() || flushRequested.exchange (true))
        return;

    // request_flush is not allowed from the audio thread; go through the main thread instead.
    if (isInsideAudioCall())
    {
        // Takes back the flag raised by the exchange above, because the host has not been asked
        // yet. onMainThread raises it again when it makes the request.
        flushRequested.store (false);
        requestMainThreadWork (pendingFlush);
        return;
    }

    if (hostExtensions.params != nullptr)
        hostExtensions.params->request_flush (host);
    else
        flushRequested.store (false);
}

// Replaces the reported value with the parameter's own before queueing it. An index of -1 is
// looked up as 0, but entry 0 does not carry index -1, so the value is left alone and
// queueParameterChange rejects the call.
void ClapPluginWrapper::audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value)
{
    // JUCE passes on the value the caller asked for; the host should see what the parameter made
    // of it (a choice rounds to its step), the same value get_value reports.
    if (const auto* entry = parameters.entryAt ((size_t) std::max (0, index)); entry != nullptr && entry->index == index)
        value = entry->parameter->getValue();

    queueParameterChange (ParameterChangeMessage::Kind::value, index, value);
}

void ClapPluginWrapper::audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index)
{
    queueParameterChange (ParameterChangeMessage::Kind::gestureBegin, index, 0.0f);
}

void ClapPluginWrapper::audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index)
{
    queueParameterChange (ParameterChangeMessage::Kind::gestureEnd, index, 0.0f);
}

void ClapPluginWrapper::audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details)
{
    if (stage != Stage::initialised)
        return;

    // Collects the changes as bits so that one notification leads to one callback request. Latency
    // counts only while active and when it differs from the last reported figure; otherwise the
    // next activate compares it anyway.
    uint32_t work = 0;
    if (details.parameterInfoChanged)
        work |= pendingRescanInfo;
    if (details.programChanged)
        work |= pendingRescanValues;
    if (details.nonParameterStateChanged)
        work |= pendingMarkDirty;
    // Latency may only change inside activate: ask for a restart to get there.
    if (details.latencyChanged && active.load() && (uint32_t) std::max (0, processor->getLatencySamples()) != reportedLatency)
        work |= pendingRestart;

    if (work != 0)
        requestMainThreadWork (work);
}
} // namespace qvclap
