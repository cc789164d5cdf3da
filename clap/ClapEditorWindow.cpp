/*
 * Keeps two sizes in step: the frame's, in physical pixels, which the host sees, and the editor's,
 * in logical pixels. Host calls go down through setSize and fitEditorTo to both components, while
 * the editor's own resizes come up through componentMovedOrResized and are put to the host first.
 * The settingSizeHere flag separates the two directions. The frame exists from construction, but
 * show works only after setParent has put it on the desktop.
 */
#include "clap/ClapEditorWindow.h"

#include <algorithm>
#include <cmath>

namespace qvclap
{
/** Holds the editor and owns the native window; shows black only where rounding leaves a pixel. */
class ClapEditorWindow::Frame final : public juce::Component
{
public:
    Frame() { setOpaque (true); }

    void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::black); }
};

namespace
{
uint32_t toPhysical (int logical, double scale)
{
    return (uint32_t) std::clamp<long long> (std::llround (logical * scale), 1, largestWindowSide);
}

// Rounding means a trip through logical pixels may not return the same number: 100 at scale 3
// becomes 33, which covers 99.
int toLogical (uint32_t physical, double scale)
{
    return (int) std::max<long long> (1, std::llround (physical / scale));
}
} // namespace

ClapEditorWindow::ClapEditorWindow (juce::AudioProcessor& processorToUse, ResizeRequest askHostToUse)
    : processor (processorToUse),
      askHost (std::move (askHostToUse)),
      frame (std::make_unique<Frame>())
{
    // Without an editor the object stays usable: canResize is false, setParent refuses, and the
    // frame keeps its empty size.
    editor = processor.createEditorIfNeeded();
    if (editor == nullptr)
        return;

    frame->addAndMakeVisible (editor);
    editor->setTopLeftPosition (0, 0);
    editor->addComponentListener (this);
    setFrameSize (physicalSizeOfEditor());
}

ClapEditorWindow::~ClapEditorWindow()
{
    // The listener goes first, so nothing during the teardown can reach componentMovedOrResized
    // and ask the host for a size.
    if (editor != nullptr)
        editor->removeComponentListener (this);

    // The host may destroy its window right after this returns: ours goes first, synchronously.
    takeDownNativeWindow();

    if (editor != nullptr)
    {
        frame->removeChildComponent (editor);
        // The processor must forget its active editor before the delete, or it would keep a
        // dangling pointer.
        processor.editorBeingDeleted (editor);
        delete editor;
        editor = nullptr;
    }

    frame.reset();
}

bool ClapEditorWindow::setScale (double newScale)
{
    // NaN passes both range comparisons, hence the separate finite test.
    if (! std::isfinite (newScale) || newScale < smallestScale || newScale > largestScale)
        return false;

    // Stored before the frame is sized, because physicalSizeOfEditor multiplies by it.
    scale = newScale;
    if (editor != nullptr)
    {
        const juce::ScopedValueSetter<bool> ownChange (settingSizeHere, true);
        editor->setScaleFactor ((float) scale);
        setFrameSize (physicalSizeOfEditor());
    }
    return true;
}

PixelSize ClapEditorWindow::getSize() const
{
    return { (uint32_t) frame->getWidth(), (uint32_t) frame->getHeight() };
}

bool ClapEditorWindow::canResize() const
{
    return editor != nullptr && editor->isResizable();
}

EditorSizeLimits ClapEditorWindow::getLimits() const
{
    return EditorSizeLimits::from (editor != nullptr ? editor->getConstrainer() : nullptr);
}

PixelSize ClapEditorWindow::adjustSize (PixelSize requested) const
{
    return canResize() ? adjustToLimits (getLimits(), scale, requested) : getSize();
}

bool ClapEditorWindow::setSize (PixelSize requested)
{
    // A fixed-size editor accepts only the size it already has. This also covers a null editor,
    // which fitEditorTo would dereference.
    if (! canResize())
        return requested == getSize();

    fitEditorTo (adjustSize (requested));
    return true;
}

bool ClapEditorWindow::setParent (unsigned long x11Window)
{
    if (editor == nullptr || x11Window == 0)
        return false;

    // A repeated call drops the earlier native window before making one in the new parent.
    takeDownNativeWindow();
    frame->setTopLeftPosition (0, 0);
    frame->addToDesktop (0, reinterpret_cast<void*> ((juce::pointer_sized_uint) x11Window));

    // Without an X display JUCE makes a peer with no window behind it.
    auto* peer = frame->getPeer();
    if (peer == nullptr || peer->getNativeHandle() == nullptr)
    {
        takeDownNativeWindow();
        return false;
    }

    frame->setVisible (true);
    return true;
}

bool ClapEditorWindow::show()
{
    if (! frame->isOnDesktop())
        return false;

    frame->setVisible (true);
    return true;
}

bool ClapEditorWindow::hide()
{
    frame->setVisible (false);
    return true;
}

void ClapEditorWindow::componentMovedOrResized (juce::Component& component, bool, bool wasResized)
{
    if (! wasResized || settingSizeHere || &component != editor)
        return;

    const auto wanted = physicalSizeOfEditor();
    // A small logical change can vanish in rounding: at scale 0.25 both 400 and 401 are 100
    // pixels, so the host isn't asked.
    if (wanted == getSize())
        return;

    // An empty askHost counts as a refusal.
    if (askHost != nullptr && askHost (wanted))
        setFrameSize (wanted);
    else
        fitEditorTo (getSize()); // the host's window keeps its size: so does the editor
}

PixelSize ClapEditorWindow::physicalSizeOfEditor() const
{
    return { toPhysical (editor->getWidth(), scale), toPhysical (editor->getHeight(), scale) };
}

void ClapEditorWindow::fitEditorTo (PixelSize size)
{
    // The editor's setSize calls componentMovedOrResized before it returns; without the flag a
    // size set by the host would go back to it as a request.
    const juce::ScopedValueSetter<bool> ownChange (settingSizeHere, true);
    editor->setSize (toLogical (size.width, scale), toLogical (size.height, scale));
    // The frame takes the exact size given, not the editor's rounded one, so getSize reports what
    // the host was told.
    setFrameSize (size);
}

void ClapEditorWindow::setFrameSize (PixelSize size)
{
    if (size == getSize())
        return;

    frame->setSize ((int) size.width, (int) size.height);
    // The editor repainted itself while the frame was still smaller, and that repaint was clipped
    // to the old frame; a scaled editor leaves the new area unpainted otherwise.
    frame->repaint();
}

void ClapEditorWindow::takeDownNativeWindow()
{
    if (frame != nullptr && frame->isOnDesktop())
        frame->removeFromDesktop();
}
} // namespace qvclap
