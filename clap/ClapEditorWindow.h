#pragma once

#include <functional>
#include <memory>

#include <juce_audio_processors/juce_audio_processors.h>

#include "clap/ClapEditorSizing.h"

namespace qvclap
{
/** The processor's editor embedded in a host's X11 window: the CLAP gui calls after create.

    A plain opaque frame owns the native window (a child of the host's window) and holds the
    editor, which the host's scale reaches as the editor's scale factor: on a HiDPI screen the
    editor keeps its logical size and the frame, in physical pixels, grows with the scale. Sizes
    in and out are physical pixels.

    When the editor changes its own size (its grip), the frame asks the host through `askHost`;
    an accepted size is taken, a refused one puts the editor back. Sizes the host sets are never
    echoed back as requests.

    Main (message) thread only. */
class ClapEditorWindow final : private juce::ComponentListener
{
public:
    /** Asks the host for a new physical size; true when the host took it. */
    using ResizeRequest = std::function<bool (PixelSize)>;

    ClapEditorWindow (juce::AudioProcessor& processor, ResizeRequest askHost);
    /** Takes the native window down at once, then deletes the editor the processor's way. */
    ~ClapEditorWindow() override;

    /** False when the processor made no editor. */
    bool hasEditor() const noexcept { return editor != nullptr; }

    /** The host's scale (2.0 = 200 %); refused outside 0.25 .. 8. */
    bool setScale (double newScale);
    static constexpr double smallestScale = 0.25;
    static constexpr double largestScale = 8.0;

    PixelSize getSize() const;
    bool canResize() const;
    EditorSizeLimits getLimits() const;
    PixelSize adjustSize (PixelSize requested) const;
    /** Takes the nearest size the editor accepts (what adjustSize gives). */
    bool setSize (PixelSize requested);

    /** Creates the native window inside the host's window; false when no window could be made. */
    bool setParent (unsigned long x11Window);
    bool show();
    bool hide();

private:
    class Frame;

    void componentMovedOrResized (juce::Component&, bool wasMoved, bool wasResized) override;
    PixelSize physicalSizeOfEditor() const;
    void fitEditorTo (PixelSize size);
    void setFrameSize (PixelSize size);
    void takeDownNativeWindow();

    juce::AudioProcessor& processor;
    ResizeRequest askHost;
    std::unique_ptr<Frame> frame;
    juce::AudioProcessorEditor* editor = nullptr; // owned here, deleted through the processor's rules
    double scale = 1.0;
    bool settingSizeHere = false; // sizes we set ourselves are no request of the editor's

    JUCE_DECLARE_NON_COPYABLE (ClapEditorWindow)
};
} // namespace qvclap
