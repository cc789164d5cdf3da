// qvhost: a small command-line CLAP host for checking and rendering plug-ins offline, and for
// opening their editors in a window of its own.

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/host/AudioData.h"
#include "tools/host/ClapModule.h"
#include "tools/host/HostWindow.h"
#include "tools/host/PluginEditor.h"
#include "tools/host/PluginInstance.h"
#include "tools/host/Renderer.h"
#include "tools/host/SanitizerOptions.h"

namespace
{
using namespace qvhost;

// Goes to stdout through puts, which takes the text literally, so the percent sign in "200 %"
// needs no escaping, and which adds the final newline that the last literal omits.
void printUsage()
{
    std::puts (
        "usage:\n"
        "  qvhost list PLUGIN.clap\n"
        "  qvhost render PLUGIN.clap --out OUT.wav [options]\n"
        "      --in IN.wav | --signal impulse|noise|sine|silence   input (default: impulse)\n"
        "      --seconds S --rate HZ --channels 1|2                 generated signal (1 s, 48000 Hz, 2)\n"
        "      --tail S                                             extra seconds rendered after the input\n"
        "      --block N                                            block size (512)\n"
        "      --set NAME=VALUE                                     normalised parameter value 0..1\n"
        "      --set-text NAME=TEXT                                 parameter value as the plug-in's text\n"
        "      --tempo BPM --transport playing|stopped|none         host transport (120, playing)\n"
        "      --realtime                                           render in real-time mode\n"
        "      --load-state FILE --save-state FILE                  plug-in state before / after\n"
        "  qvhost save-state PLUGIN.clap FILE [--set NAME=VALUE] [--set-text NAME=TEXT]\n"
        "  qvhost load-state PLUGIN.clap FILE\n"
        "  qvhost gui PLUGIN.clap [options]                         embeds the editor in an X11 window of ours\n"
        "      --screenshot OUT.png                                 picture of the window, taken after --seconds\n"
        "      --seconds S                                          how long the editor stays open (1)\n"
        "      --scale S                                            the host's scale, 2 = 200 % (1)\n"
        "      --size WxH                                           size to ask for before embedding\n"
        "      --resize-to WxH                                      host resize half-way (adjust_size, set_size)\n"
        "      --pump both|timer|fd|none                            main-loop services the host offers (both)");
}

// CLAP descriptor strings may be null, and passing null to printf for %s is undefined behaviour,
// so they go through here first. It also turns a null id into an empty std::string argument.
const char* orEmpty (const char* text) { return text != nullptr ? text : ""; }

// Returns false only if the file cannot be opened. An empty file is a success with empty data, and
// earlier contents of data are replaced.
bool readFile (const std::string& path, std::vector<uint8_t>& data)
{
    std::ifstream file (path, std::ios::binary);
    if (! file)
        return false;
    // istreambuf_iterator reads the raw stream buffer. istream_iterator would skip whitespace
    // bytes and so corrupt binary state.
    data.assign (std::istreambuf_iterator<char> (file), std::istreambuf_iterator<char>());
    return true;
}

// An existing file is truncated first. One check at the end is enough for both opening and
// writing, because a stream that failed to open stays failed and the write then does nothing.
bool writeFile (const std::string& path, const std::vector<uint8_t>& data)
{
    std::ofstream file (path, std::ios::binary | std::ios::trunc);
    file.write (reinterpret_cast<const char*> (data.data()), (std::streamsize) data.size());
    return (bool) file;
}

// Builds a comma-separated list in the order of the add calls below, not in bit order. A parameter
// that is automatable and stepped gives "automatable,stepped"; with none of these bits set the
// result is empty.
std::string flagsText (uint32_t flags)
{
    std::string text;
    const auto add = [&] (uint32_t bit, const char* name)
    {
        // The separator depends on what is already in the text, so the first name found gets no
        // comma whichever bit it belongs to.
        if ((flags & bit) != 0)
            text += (text.empty() ? "" : ",") + std::string (name);
    };
    add (CLAP_PARAM_IS_AUTOMATABLE, "automatable");
    add (CLAP_PARAM_IS_STEPPED, "stepped");
    add (CLAP_PARAM_IS_BYPASS, "bypass");
    add (CLAP_PARAM_IS_HIDDEN, "hidden");
    add (CLAP_PARAM_IS_READONLY, "read-only");
    add (CLAP_PARAM_IS_MODULATABLE, "modulatable");
    return text;
}

// With currentValues the instance is asked for each value, as after loading a state; without it
// the declared defaults are printed, as in the plain listing.
void printParameters (const PluginInstance& instance, bool currentValues)
{
    const auto params = instance.parameters();
    std::printf ("Parameters (%zu):\n", params.size());
    for (const auto& param : params)
    {
        // If the plug-in gives no current value, the default is printed instead, still under the
        // label "value".
        const auto shown = currentValues ? instance.value (param.id).value_or (param.defaultValue) : param.defaultValue;
        // The text comes from the plug-in's own formatting of the number. A question mark stands
        // in when it gives none, so the line is printed anyway.
        const auto text = instance.valueToText (param.id, shown).value_or ("?");
        std::printf ("  %10u  %-28s [%g..%g] %s %.6g (\"%s\")  %s%s%s\n", param.id, param.name.c_str(), param.minValue,
                     param.maxValue, currentValues ? "value" : "default", shown, text.c_str(), flagsText (param.flags).c_str(),
                     param.module.empty() ? "" : "  module ", param.module.c_str());
    }
}

// Creates a separate instance for each descriptor, since ports, latency and parameters are queried
// from an instance and not from the descriptor. The instance is destroyed at the end of its loop
// pass, before the next one is created. The first plug-in that cannot be created ends the listing
// with 1, after its descriptor has been printed.
int listPlugin (ClapModule& module)
{
    for (const auto* descriptor : module.getDescriptors())
    {
        std::printf ("Plug-in: %s (%s) version %s by %s\n", orEmpty (descriptor->name), orEmpty (descriptor->id),
                     orEmpty (descriptor->version), orEmpty (descriptor->vendor));
        std::printf ("  CLAP %u.%u.%u; url \"%s\"; manual \"%s\"; support \"%s\"\n", descriptor->clap_version.major,
                     descriptor->clap_version.minor, descriptor->clap_version.revision, orEmpty (descriptor->url),
                     orEmpty (descriptor->manual_url), orEmpty (descriptor->support_url));
        std::printf ("  description \"%s\"; features:", orEmpty (descriptor->description));
        // The features form an array that ends with a null pointer. The array pointer itself is
        // tested as well, so a descriptor without features prints an empty list.
        for (auto* feature = descriptor->features; feature != nullptr && *feature != nullptr; ++feature)
            std::printf (" %s", *feature);
        std::printf ("\n");

        std::string error;
        HostOptions options;
        options.printLog = true;
        // The id selects which plug-in of the module to create; without it, each pass could not
        // ask for its own descriptor's plug-in.
        auto instance = PluginInstance::create (module, error, options, orEmpty (descriptor->id));
        if (! instance)
        {
            std::fprintf (stderr, "qvhost: %s\n", error.c_str());
            return 1;
        }

        for (const bool isInput : { true, false })
        {
            std::printf ("Audio %s:\n", isInput ? "inputs" : "outputs");
            for (const auto& port : instance->audioPorts (isInput))
                std::printf ("  id %u \"%s\": %u channels, %s%s\n", port.id, port.name.c_str(), port.channelCount,
                             port.portType.empty() ? "unspecified" : port.portType.c_str(),
                             (port.flags & CLAP_AUDIO_PORT_IS_MAIN) != 0 ? ", main" : "");
        }
        const auto configs = instance->portsConfigs();
        if (! configs.empty())
        {
            std::printf ("Port layouts:\n");
            for (const auto& config : configs)
                std::printf ("  id %u \"%s\": %u in, %u out\n", config.id, config.name.c_str(), config.inputChannels, config.outputChannels);
        }
        std::printf ("Note ports: %u in, %u out\n", instance->notePortCount (true), instance->notePortCount (false));
        if (const auto latency = instance->latency())
            std::printf ("Latency: %u samples\n", *latency);
        printParameters (*instance, false);
    }
    return 0;
}

// The command line after the command word, sorted by kind. Options keep their order and their
// duplicates, because --set and --set-text may be repeated; a non-empty error means that parsing
// failed and the rest must not be used.
struct Arguments
{
    std::vector<std::string> positional;
    std::vector<std::pair<std::string, std::string>> options;
    std::vector<std::string> switches;
    std::string error;

    // The first occurrence wins: "--rate 44100 --rate 48000" gives 44100. An option passed with an
    // empty value returns that empty string and not the fallback, so callers that test for empty
    // treat it like an option that was left out.
    std::string get (const std::string& name, const std::string& fallback = {}) const
    {
        for (const auto& option : options)
            if (option.first == name)
                return option.second;
        return fallback;
    }

    bool has (const std::string& name) const
    {
        for (const auto& s : switches)
            if (s == name)
                return true;
        return false;
    }
};

// Starts at index first, which main sets to 2 to skip the program name and the command. For
// "render a.clap --out b.wav --realtime", a.clap becomes positional, --out is paired with b.wav,
// and --realtime becomes a switch. Option names are not checked against a known list here.
Arguments parseArguments (int argc, char** argv, int first)
{
    Arguments arguments;
    for (int i = first; i < argc; ++i)
    {
        const std::string argument = argv[i];
        // This must be tested before the general "--" case, which would otherwise take the next
        // argument as the switch's value. A new option without a value has to be added here.
        if (argument == "--realtime")
            arguments.switches.push_back (argument);
        else if (argument.rfind ("--", 0) == 0)
        {
            // The next argument is taken as the value whatever it looks like, so negative numbers
            // and texts starting with dashes reach the option. Only the last argument can lack a
            // value, so the loop ends right after the error is set.
            if (i + 1 >= argc)
                arguments.error = argument + " needs a value";
            else
                arguments.options.emplace_back (argument, argv[++i]);
        }
        else
            arguments.positional.push_back (argument);
    }
    return arguments;
}

// Both limits are inclusive. The value is overwritten even when the result is false, so callers
// must not use it after a failure.
bool parseNumber (const std::string& text, double minimum, double maximum, double& value)
{
    char* end = nullptr;
    value = std::strtod (text.c_str(), &end);
    // strtod stops at the first character it cannot use, so requiring the terminator there rejects
    // "12x". Empty text needs its own test: strtod returns 0 with end at the terminator, which
    // would otherwise pass as a number. isfinite rejects "nan" and "inf", which strtod accepts.
    return ! text.empty() && end != nullptr && *end == 0 && std::isfinite (value) && value >= minimum && value <= maximum;
}

// Walks the whole option list instead of using get, which would return just the first --set. The
// two kinds stay in command-line order relative to each other. On failure the settings read so far
// remain in the vector, and callers give up.
bool collectSettings (const Arguments& arguments, std::vector<ParameterSetting>& settings, std::string& error)
{
    for (const auto& option : arguments.options)
    {
        if (option.first != "--set" && option.first != "--set-text")
            continue;

        const auto setting = parseParameterSetting (option.second, option.first == "--set-text");
        if (! setting)
        {
            error = "cannot read " + option.first + " \"" + option.second + "\" (NAME=VALUE, VALUE 0..1 for --set)";
            return false;
        }
        settings.push_back (*setting);
    }
    return true;
}

// Returns the exit code 1, so that a command can report a problem and leave in one statement.
// Usage errors in main return 2 instead.
int fail (const std::string& message)
{
    std::fprintf (stderr, "qvhost: %s\n", message.c_str());
    return 1;
}

// Arguments, input and settings are checked before the plug-in is created, so a typing error is
// reported without starting it. After that the order matters: load state, apply settings, render,
// write the audio, save state.
int renderCommand (ClapModule& module, const Arguments& arguments)
{
    const auto outPath = arguments.get ("--out");
    if (outPath.empty())
        return fail ("render needs --out FILE");

    double seconds = 1.0, rate = 48000.0, channels = 2.0, block = 512.0, tempo = 120.0, tail = 0.0;
    // The strings passed to get are the effective defaults, since parseNumber overwrites the
    // variables initialised above. The numbers for a generated signal are checked even when --in
    // is given and they go unused.
    if (! parseNumber (arguments.get ("--seconds", "1"), 0.001, 3600.0, seconds)
        || ! parseNumber (arguments.get ("--rate", "48000"), 8000.0, 768000.0, rate)
        || ! parseNumber (arguments.get ("--channels", "2"), 1.0, 2.0, channels)
        || ! parseNumber (arguments.get ("--block", "512"), 1.0, 65536.0, block)
        || ! parseNumber (arguments.get ("--tempo", "120"), 0.0, 10000.0, tempo)
        || ! parseNumber (arguments.get ("--tail", "0"), 0.0, 3600.0, tail))
        return fail ("a number is out of range or unreadable");

    AudioData input;
    std::string error;
    const auto inPath = arguments.get ("--in");
    if (! inPath.empty())
    {
        if (! readWavFile (inPath, input, error))
            return fail (error);
        if (input.channelCount() > 2)
            return fail ("only mono and stereo input files are supported");
    }
    else
    {
        // Rounds to the nearest frame instead of truncating, so a product that lands just below a
        // whole number in floating point does not lose a frame. With the defaults, 1 s at 48000 Hz
        // gives 48000 frames.
        const auto frames = (size_t) std::llround (seconds * rate);
        const auto signal = arguments.get ("--signal", "impulse");
        if (signal == "impulse")
            input = makeImpulse (rate, frames, (size_t) channels, 0.5f);
        else if (signal == "noise")
            input = makeNoise (rate, frames, (size_t) channels, 0.25f, 1);
        else if (signal == "sine")
            input = makeSine (rate, frames, (size_t) channels, 440.0, 0.25f);
        else if (signal == "silence")
            input = makeSilence (rate, frames, (size_t) channels);
        else
            return fail ("unknown signal \"" + signal + "\"");
    }

    RenderOptions options;
    options.blockSize = (uint32_t) block;
    options.offline = ! arguments.has ("--realtime");
    // Uses the rate of the input and not --rate, because a file brings its own: a tail of 0.5 s
    // after a 44100 Hz file is 22050 frames.
    options.extraFrames = (size_t) std::llround (tail * input.sampleRate);
    options.transport.tempo = tempo;
    const auto transport = arguments.get ("--transport", "playing");
    if (transport == "none")
        options.transport.present = false;
    else if (transport == "stopped")
        options.transport.playing = false;
    else if (transport != "playing")
        return fail ("--transport is playing, stopped or none");

    std::vector<ParameterSetting> settings;
    if (! collectSettings (arguments, settings, error))
        return fail (error);

    HostOptions hostOptions;
    hostOptions.printLog = true;
    auto instance = PluginInstance::create (module, error, hostOptions);
    if (! instance)
        return fail (error);

    // Loading comes before the settings are applied, so --set and --set-text override values from
    // the state file. In the opposite order the loaded state could replace them.
    const auto loadPath = arguments.get ("--load-state");
    if (! loadPath.empty())
    {
        std::vector<uint8_t> state;
        if (! readFile (loadPath, state))
            return fail ("cannot read " + loadPath);
        if (! instance->loadState (state))
            return fail ("the plug-in refused the state in " + loadPath);
    }

    if (! applyParameterSettings (*instance, settings, error))
        return fail (error);

    AudioData output;
    if (! renderOffline (*instance, input, options, output, error))
        return fail (error);

    if (! writeWavFile (outPath, output, error))
        return fail (error);

    // Taken after the render, so the file holds the state the plug-in has at that point, including
    // the loaded state and the settings. If saving fails, the command returns 1 but the audio file
    // has already been written.
    const auto savePath = arguments.get ("--save-state");
    if (! savePath.empty())
    {
        std::vector<uint8_t> state;
        if (! instance->saveState (state) || ! writeFile (savePath, state))
            return fail ("cannot save the state to " + savePath);
    }

    const auto health = measureHealth (output);
    std::printf ("Rendered %zu frames at %g Hz, %zu channels: %s\n", output.frameCount(), output.sampleRate,
                 output.channelCount(), health.describe().c_str());
    std::printf ("Output: %s\n", outPath.c_str());
    return 0;
}

// Accepts text such as "800x600": the cross is found at index 3, and the parts on either side are
// parsed as numbers. "10x20x30" fails because the height part "20x30" has characters left over.
// The size is assigned only on success, and fractions are cut off by the casts.
bool parseSize (const std::string& text, WindowSize& size)
{
    const auto cross = text.find ('x');
    double width = 0.0, height = 0.0;
    if (cross == std::string::npos || ! parseNumber (text.substr (0, cross), 1.0, 32767.0, width)
        || ! parseNumber (text.substr (cross + 1), 1.0, 32767.0, height))
        return false;
    size = { (uint32_t) width, (uint32_t) height };
    return true;
}

// Prints three sizes side by side, as reported by the editor, the host window and the embedded
// child window, so that a disagreement between them shows up in one line.
void printEditorSize (const char* what, const PluginEditor& editor, const HostWindow& window)
{
    // An editor that reports no size is printed as the default WindowSize, which keeps the line's
    // format the same.
    const auto size = editor.size().value_or (WindowSize {});
    uint32_t childWidth = 0, childHeight = 0;
    window.childSize (childWidth, childHeight);
    std::printf ("%s: editor %u x %u, host window %u x %u, embedded window %u x %u\n", what, size.width, size.height,
                 window.width(), window.height(), childWidth, childHeight);
}

// Runs the editor in two halves with an optional resize between them. The window is declared
// before the instance, and the editor lives in an inner scope, so on every return path the editor
// is destroyed first, then the instance, then the window that embeds it.
int guiCommand (ClapModule& module, const Arguments& arguments)
{
    double seconds = 1.0, scale = 1.0;
    if (! parseNumber (arguments.get ("--seconds", "1"), 0.0, 3600.0, seconds) || ! parseNumber (arguments.get ("--scale", "1"), 0.01, 100.0, scale))
        return fail ("a number is out of range or unreadable");

    PluginEditor::Options editorOptions;
    editorOptions.scale = scale;
    WindowSize size, resizeTo;
    if (! arguments.get ("--size").empty())
    {
        if (! parseSize (arguments.get ("--size"), size))
            return fail ("--size is WIDTHxHEIGHT");
        editorOptions.size = size;
    }
    const bool resizeHalfWay = ! arguments.get ("--resize-to").empty();
    if (resizeHalfWay && ! parseSize (arguments.get ("--resize-to"), resizeTo))
        return fail ("--resize-to is WIDTHxHEIGHT");

    HostOptions hostOptions;
    hostOptions.printLog = true;
    const auto pump = arguments.get ("--pump", "both");
    if (pump != "both" && pump != "timer" && pump != "fd" && pump != "none")
        return fail ("--pump is both, timer, fd or none");
    // Each service is offered on its own or together with the other: "timer" sets the first flag
    // and clears the second, "fd" does the reverse, and "none" clears both. This shows how an
    // editor behaves when a host lacks one of them.
    hostOptions.offerTimerSupport = pump == "both" || pump == "timer";
    hostOptions.offerPosixFdSupport = pump == "both" || pump == "fd";

    std::string error;
    auto window = HostWindow::open (320, 240, "qvhost", error);
    if (! window)
        return fail (error);

    auto instance = PluginInstance::create (module, error, hostOptions);
    if (! instance)
        return fail (error);

    // Baseline for the count printed at the end. Requests made while the instance was being
    // created are left out: a counter that goes from 2 to 5 is reported as 3.
    const auto started = instance->record().resizeRequests.load();
    {
        auto editor = PluginEditor::open (*instance, *window, editorOptions, error);
        if (! editor)
            return fail (error);

        // Having hints at all is what gets reported as resizable; the aspect ratio is added only
        // when the plug-in asks to preserve it.
        const auto hints = editor->resizeHints();
        std::printf ("Editor open (offering %s): resizable %s", pump.c_str(), hints ? "yes" : "no");
        if (hints && hints->preserve_aspect_ratio)
            std::printf (", aspect %u:%u", hints->aspect_ratio_width, hints->aspect_ratio_height);
        std::printf ("\n");

        // Half of the time in milliseconds, hence 500 and not 1000: --seconds 3 gives two runs of
        // 1500 ms.
        const auto half = std::chrono::milliseconds ((long long) (seconds * 500.0));
        instance->runMainLoop (half);
        printEditorSize ("Opened", *editor, *window);

        if (resizeHalfWay)
        {
            if (! editor->resizeTo (resizeTo))
                return fail ("the plug-in refused the size");
            // Lets the main loop run briefly before measuring, so events caused by the resize can
            // be handled first. This time comes on top of --seconds.
            instance->runMainLoop (std::chrono::milliseconds (50));
            printEditorSize ("Resized", *editor, *window);
        }

        instance->runMainLoop (half);
        // Must stay inside this scope and after the second run: the editor is still embedded here,
        // and a resize has had the second half to be drawn.
        const auto screenshot = arguments.get ("--screenshot");
        if (! screenshot.empty())
        {
            if (! window->writeScreenshot (screenshot, error))
                return fail (error);
            std::printf ("Screenshot: %s\n", screenshot.c_str());
        }
    }

    // Printed after the scope above has destroyed the editor but while the instance still exists,
    // so timers and descriptors that remain registered are those the closed editor left behind.
    // The X error figure is the counter as it stands, without a baseline.
    std::printf ("Closed; the plug-in asked %d time(s) for a new size; X errors: %d; timers left %zu, descriptors left %zu\n",
                 instance->record().resizeRequests.load() - started, HostWindow::errorCount(), instance->registeredTimerCount(),
                 instance->registeredFdCount());
    return 0;
}

// Saves the state of a fresh instance after applying the settings, with no rendering in between.
// Without any --set options this is the plug-in's initial state. The output path is the second
// positional argument, after the plug-in file.
int saveStateCommand (ClapModule& module, const Arguments& arguments)
{
    if (arguments.positional.size() < 2)
        return fail ("save-state needs a file name");

    std::string error;
    std::vector<ParameterSetting> settings;
    if (! collectSettings (arguments, settings, error))
        return fail (error);

    auto instance = PluginInstance::create (module, error);
    // The test for a missing instance must come first, because the short circuit keeps the
    // dereference from running on null. Both failures leave their message in the same error
    // string.
    if (! instance || ! applyParameterSettings (*instance, settings, error))
        return fail (error);

    std::vector<uint8_t> state;
    if (! instance->saveState (state))
        return fail ("the plug-in could not save its state");
    if (! writeFile (arguments.positional[1], state))
        return fail ("cannot write " + arguments.positional[1]);

    std::printf ("Saved %zu bytes of state to %s\n", state.size(), arguments.positional[1].c_str());
    return 0;
}

// Checks a round trip: the state is loaded into a fresh instance, saved again and compared byte by
// byte. A difference is reported but still returns 0; only a missing file name, an unreadable
// file, a failed creation or a refused state returns 1.
int loadStateCommand (ClapModule& module, const Arguments& arguments)
{
    if (arguments.positional.size() < 2)
        return fail ("load-state needs a file name");

    std::vector<uint8_t> state;
    if (! readFile (arguments.positional[1], state))
        return fail ("cannot read " + arguments.positional[1]);

    std::string error;
    auto instance = PluginInstance::create (module, error);
    if (! instance)
        return fail (error);
    if (! instance->loadState (state))
        return fail ("the plug-in refused the state");

    std::vector<uint8_t> again;
    // A second save that fails also counts as "different", since the comparison then never runs.
    const bool identical = instance->saveState (again) && again == state;
    std::printf ("Loaded %zu bytes of state; saved again it is %s\n", state.size(), identical ? "identical" : "different");
    printParameters (*instance, true);
    return 0;
}
} // namespace

// Parses the arguments, loads the module, then hands both to the function for the command. The
// module is owned here and passed by reference, so it outlives the instances, which are local to
// those functions. Exit codes are 0 for success, 1 for a failure and 2 for wrong usage.
int main (int argc, char** argv)
{
    if (argc < 3)
    {
        printUsage();
        return 2;
    }

    const std::string command = argv[1];
    const auto arguments = parseArguments (argc, argv, 2);
    if (! arguments.error.empty())
        return fail (arguments.error);
    // The first positional argument is the plug-in file for all commands; save-state and
    // load-state read their own file name from the second.
    if (arguments.positional.empty())
        return fail ("no plug-in file given");

    std::string error;
    auto module = ClapModule::load (arguments.positional[0], error);
    if (! module)
        return fail (error);

    if (command == "list")
        return listPlugin (*module);
    if (command == "render")
        return renderCommand (*module, arguments);
    if (command == "save-state")
        return saveStateCommand (*module, arguments);
    if (command == "load-state")
        return loadStateCommand (*module, arguments);
    if (command == "gui")
        return guiCommand (*module, arguments);

    // Reached for an unknown command, which is noticed only after the module has loaded; if
    // loading fails, that error is reported instead.
    printUsage();
    return 2;
}
